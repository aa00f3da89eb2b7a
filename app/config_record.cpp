/*
 * Implements ConfigRecord as one fixed-length byte string that is read and written in place. Named
 * text fields are found by name in a static offset and width table. field returns the stored bytes
 * with their padding, and setField pads or cuts a value to the field's width. PageOffset is a
 * signed 16-bit number kept low byte first in bytes 0 and 1. fromStored lays the stored bytes over
 * the defaults, so anything past the end of a short file keeps its default.
 */
#include "app/config_record.h"

#include "platform/text.h"

#include <stdexcept>

namespace {

// A name missing from the table throws logic_error. Names taken from the cfg constants are all in
// the table.
const ConfigField &lookup(std::string_view name) {
    for (const auto &f : ConfigRecord::fields())
        if (name == f.name) return f;
    throw std::logic_error("unknown settings field " + std::string(name));
}

} // namespace

// Built once, at the first call. The gaps between fields stay as the bytes the record holds: 155
// to 163, 209, 434 to 853, and everything from 1857 to the end.
const std::vector<ConfigField> &ConfigRecord::fields() {
    static const std::vector<ConfigField> table = {
        {"PageOffset", 0, 2},         {"ToolTips", 150, 1},         {"TwoColumns", 151, 1},
        {"BoldFonts", 152, 1},        {"ShowToolbar", 153, 1},      {"LargePrint", 154, 1},
        {"WinTop", 164, 5},           {"WinLeft", 169, 5},          {"WinHeight", 174, 5},
        {"WinWidth", 179, 5},         {"WebBackColor", 184, 20},    {"WebPageWidth", 204, 5},
        {"WebFontColor", 210, 20},    {"WebFontSize", 230, 3},      {"IncludeList", 233, 1},
        {"WebFont", 234, 200},        {"BackGraphicPath", 854, 200}, {"TopGraphicPath", 1054, 200},
        {"SideGraphicPath", 1254, 200}, {"PlainBackground", 1454, 1}, {"UseTopGraphic", 1455, 1},
        {"UseSideGraphic", 1456, 1},  {"WebFolder", 1457, 200},     {"GraphicsFolder", 1657, 200},
    };
    return table;
}

ConfigRecord ConfigRecord::defaults(const std::string &dataPath) {
    ConfigRecord r;
    r.bytes_.replace(0, 10, std::string(10, '\0')); // PageOffset 0 and the 8 reserved bytes
    // Bytes outside the table are set directly, because setField only reaches named fields.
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
    // The same size and position as the window's design bounds set in buildControls.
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
    ConfigRecord r = defaults(dataPath);
    // Stored data longer than Length is cut. For example, a 1000-byte file replaces bytes 0 to
    // 999, so fields from WebFolder (1457) on keep their defaults.
    auto n = std::min(stored.size(), Length);
    r.bytes_.replace(0, n, stored.substr(0, n));
    return r;
}

std::string ConfigRecord::field(std::string_view name) const {
    const auto &f = lookup(name);
    return bytes_.substr(f.offset, f.width);
}

void ConfigRecord::setField(std::string_view name, std::string_view value) {
    const auto &f = lookup(name);
    // Writing always replaces exactly the field's width, so no neighbouring field moves.
    bytes_.replace(f.offset, f.width, text::fixed(value, f.width));
}

int ConfigRecord::pageOffset() const {
    auto lo = static_cast<unsigned char>(bytes_[0]);
    auto hi = static_cast<unsigned char>(bytes_[1]);
    // Sign-extended from 16 bits. For example, bytes 0xFE and 0xFF give 0xFFFE, which is -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void ConfigRecord::setPageOffset(int value) {
    // Values outside the 16-bit range wrap. For example, -2 is stored as 0xFE, then 0xFF.
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes_[0] = static_cast<char>(v & 0xFF);
    bytes_[1] = static_cast<char>(v >> 8);
}
