// The 2357-byte settings record of gc32.cfg, held in memory exactly as stored, so the
// reserved fields go back to the file unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The named fields, in file order. Named by an enum, so a misspelt field is a compile
// error and a field is found without a look-up.
namespace cfg {
enum Field : int {
    PageOffset,
    ToolTips,
    TwoColumns,
    BoldFonts,
    ShowToolbar,
    LargePrint,
    WinTop,
    WinLeft,
    WinHeight,
    WinWidth,
    WebBackColor,
    WebPageWidth,
    WebFontColor,
    WebFontSize,
    IncludeList,
    WebFont,
    BackGraphicPath,
    TopGraphicPath,
    SideGraphicPath,
    PlainBackground,
    UseTopGraphic,
    UseSideGraphic,
    WebFolder,
    GraphicsFolder,
    FieldCount
};
} // namespace cfg

struct ConfigField {
    cfg::Field field;
    const char *name;
    std::size_t offset;
    std::size_t width;
};

class ConfigRecord {
  public:
    static constexpr std::size_t Length = 2357;

    // The record of a new file; the picture and folder paths start at `dataPath`.
    static ConfigRecord defaults(const std::string &dataPath);
    // A stored record; fields a short file lacks keep their default values.
    static ConfigRecord fromStored(std::string_view stored, const std::string &dataPath);

    // The named fields, in file order (PageOffset, a binary number, first).
    static const std::vector<ConfigField> &fields();
    static const ConfigField &info(cfg::Field f) { return fields()[f]; }

    // A text field as stored, padding included.
    std::string field(cfg::Field f) const;
    // Stores a text field padded with spaces or cut to its width.
    void setField(cfg::Field f, std::string_view value);
    bool flagIs(cfg::Field f, char value) const { return field(f) == std::string(1, value); }

    int pageOffset() const;
    void setPageOffset(int value);

    const std::string &bytes() const { return bytes_; }

  private:
    std::string bytes_ = std::string(Length, ' ');
};
