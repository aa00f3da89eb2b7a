// The 2357-byte settings record of gc32.cfg, held in memory exactly as stored, so the
// reserved fields go back to the file unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ConfigField {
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

    // A text field as stored, padding included.
    std::string field(std::string_view name) const;
    // Stores a text field padded with spaces or cut to its width.
    void setField(std::string_view name, std::string_view value);
    bool flagIs(std::string_view name, char value) const { return field(name) == std::string(1, value); }

    int pageOffset() const;
    void setPageOffset(int value);

    const std::string &bytes() const { return bytes_; }

private:
    std::string bytes_ = std::string(Length, ' ');
};

// Field names, so a misspelt one is a compile error rather than a lookup failure.
namespace cfg {
inline constexpr std::string_view ToolTips = "ToolTips", TwoColumns = "TwoColumns",
                                  BoldFonts = "BoldFonts", ShowToolbar = "ShowToolbar",
                                  LargePrint = "LargePrint", WinTop = "WinTop",
                                  WinLeft = "WinLeft", WinHeight = "WinHeight",
                                  WinWidth = "WinWidth", WebBackColor = "WebBackColor",
                                  WebPageWidth = "WebPageWidth", WebFontColor = "WebFontColor",
                                  WebFontSize = "WebFontSize", IncludeList = "IncludeList",
                                  WebFont = "WebFont", BackGraphicPath = "BackGraphicPath",
                                  TopGraphicPath = "TopGraphicPath",
                                  SideGraphicPath = "SideGraphicPath",
                                  PlainBackground = "PlainBackground",
                                  UseTopGraphic = "UseTopGraphic",
                                  UseSideGraphic = "UseSideGraphic", WebFolder = "WebFolder",
                                  GraphicsFolder = "GraphicsFolder";
}
