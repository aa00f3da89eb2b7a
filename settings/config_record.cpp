/*
 * Places each named setting at a fixed offset in the record and builds, reads and edits that
 * record as raw bytes. defaults fills a fresh record, and fromStored lays the stored bytes over
 * those defaults. field and setField reach text fields through the offset table, while PageOffset
 * is a two-byte number handled by pageOffset and setPageOffset.
 */
#include "settings/config_record.h"

#include "platform/text.h"

#include <stdexcept>

const std::vector<ConfigField> &ConfigRecord::fields() {
    // One field a line, in the order they lie in the record: field, name, offset, length.
    static const std::vector<ConfigField> table = {
        {cfg::PageOffset, "PageOffset", 0, 2},
        {cfg::ToolTips, "ToolTips", 150, 1},
        {cfg::TwoColumns, "TwoColumns", 151, 1},
        {cfg::BoldFonts, "BoldFonts", 152, 1},
        {cfg::ShowToolbar, "ShowToolbar", 153, 1},
        {cfg::LargePrint, "LargePrint", 154, 1},
        {cfg::WinTop, "WinTop", 164, 5},
        {cfg::WinLeft, "WinLeft", 169, 5},
        {cfg::WinHeight, "WinHeight", 174, 5},
        {cfg::WinWidth, "WinWidth", 179, 5},
        {cfg::WebBackColor, "WebBackColor", 184, 20},
        {cfg::WebPageWidth, "WebPageWidth", 204, 5},
        {cfg::WebFontColor, "WebFontColor", 210, 20},
        {cfg::WebFontSize, "WebFontSize", 230, 3},
        {cfg::IncludeList, "IncludeList", 233, 1},
        {cfg::WebFont, "WebFont", 234, 200},
        {cfg::BackGraphicPath, "BackGraphicPath", 854, 200},
        {cfg::TopGraphicPath, "TopGraphicPath", 1054, 200},
        {cfg::SideGraphicPath, "SideGraphicPath", 1254, 200},
        {cfg::PlainBackground, "PlainBackground", 1454, 1},
        {cfg::UseTopGraphic, "UseTopGraphic", 1455, 1},
        {cfg::UseSideGraphic, "UseSideGraphic", 1456, 1},
        {cfg::WebFolder, "WebFolder", 1457, 200},
        {cfg::GraphicsFolder, "GraphicsFolder", 1657, 200},
    };
    return table;
}

ConfigRecord ConfigRecord::defaults(const std::string &dataPath) {
    ConfigRecord r;
    r.bytes_.replace(0, 10, std::string(10, '\0')); // PageOffset 0 and the 8 reserved bytes
    // Bytes 155, 209 and 156 to 163 belong to no named field and get fixed values here; any other
    // byte not set below stays a space.
    r.bytes_[155] = 'Y';
    r.bytes_[209] = 'N';
    r.bytes_.replace(156, 8, std::string(8, '\0'));
    r.setField(cfg::ToolTips, "Y");
    r.setField(cfg::TwoColumns, "N");
    r.setField(cfg::BoldFonts, "N");
    r.setField(cfg::ShowToolbar, "Y");
    r.setField(cfg::LargePrint, "N");
    r.setField(cfg::WinTop, "1");
    r.setField(cfg::WinLeft, "1");
    r.setField(cfg::WinHeight, "6465");
    r.setField(cfg::WinWidth, "8715");
    r.setField(cfg::WebBackColor, "16777215");
    r.setField(cfg::WebPageWidth, "640");
    r.setField(cfg::WebFontColor, "0");
    r.setField(cfg::WebFontSize, "100");
    r.setField(cfg::IncludeList, "Y");
    r.setField(cfg::WebFont, "Arial");
    r.setField(cfg::BackGraphicPath, dataPath + "graphics/backsample.gif");
    r.setField(cfg::TopGraphicPath, dataPath + "graphics/topsample.gif");
    r.setField(cfg::SideGraphicPath, dataPath + "graphics/sidesample.gif");
    r.setField(cfg::PlainBackground, "N");
    r.setField(cfg::UseTopGraphic, "Y");
    r.setField(cfg::UseSideGraphic, "Y");
    r.setField(cfg::WebFolder, dataPath + "webpages/");
    r.setField(cfg::GraphicsFolder, dataPath + "graphics/");
    return r;
}

ConfigRecord ConfigRecord::fromStored(std::string_view stored, const std::string &dataPath) {
    // Stored bytes replace the defaults from the start, and bytes past Length are dropped; a
    // 1500-byte file keeps the default GraphicsFolder at 1657, and its WebFolder is stored bytes
    // up to 1499 followed by default ones.
    ConfigRecord r = defaults(dataPath);
    auto n = std::min(stored.size(), Length);
    r.bytes_.replace(0, n, stored.substr(0, n));
    return r;
}

std::string ConfigRecord::field(cfg::Field field) const {
    const auto &f = info(field);
    return bytes_.substr(f.offset, f.width);
}

void ConfigRecord::setField(cfg::Field field, std::string_view value) {
    const auto &f = info(field);
    // Exactly `width` bytes are replaced, so the record keeps its Length and every later offset
    // stays put.
    bytes_.replace(f.offset, f.width, text::fixed(value, f.width));
}

int ConfigRecord::pageOffset() const {
    auto lo = static_cast<unsigned char>(bytes_[0]);
    auto hi = static_cast<unsigned char>(bytes_[1]);
    // The low byte comes first and the 16 bits are read as signed, so bytes 0xFE then 0xFF give
    // -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void ConfigRecord::setPageOffset(int value) {
    // Only the low 16 bits are kept, so 65535 is stored as 0xFF 0xFF and reads back as -1.
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes_[0] = static_cast<char>(v & 0xFF);
    bytes_[1] = static_cast<char>(v >> 8);
}
