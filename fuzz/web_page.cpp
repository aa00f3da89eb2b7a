// The page writer's text rules: instruction text becomes HTML lines that keep every
// character, colour fields read as numbers or not at all, and a recipe page made of any
// style, name, text and ingredient file is whole lines ending in CR LF from "<html>" to
// "</body></html>".
//
// Input: a byte of flags (plain background, top picture, side picture, list included),
// then the style fields one a line (font size, font, font colour, back colour, the three
// picture paths, page width), the recipe name, the instructions and the ingredient file,
// the parts cut at "\n---\n".
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/text.h"
#include "web/html_text.h"
#include "web/page_parts.h"
#include "web/recipe_page.h"

#include <algorithm>
#include <cstring>

namespace {

// Whole CR LF lines: no CR or LF but in that pair.
bool onlyCrLfBreaks(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')) return false;
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) return false;
    }
    return true;
}

bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

void checkTextToHtml(std::string_view text) {
    const std::string html = web::TextToHtml(text);
    fuzz::check(html.empty() == text::isBlank(text), "only blank text gives nothing");
    if (html.empty()) return;
    fuzz::check(startsWith(html, "\r\n") && onlyCrLfBreaks(html), "HTML lines after CR LF");
    // Each line is a piece of the text and its "<br>" or "<p>"; taken off again, the
    // pieces are the text without its line breaks.
    std::string kept;
    std::size_t lines = 0;
    for (const auto &line : files::splitLines(std::string_view(html).substr(2))) {
        const bool br = endsWith(line, "<br>"), p = endsWith(line, "<p>");
        fuzz::check(br || p, "every line ends in <br> or <p>");
        kept += line.substr(0, line.size() - (br ? 4 : 3));
        ++lines;
    }
    std::string expected;
    std::size_t breaks = 0;
    for (char c : text) {
        if (c != '\r' && c != '\n')
            expected += c;
        else
            ++breaks;
    }
    fuzz::check(kept == expected, "HTML keeps every character of the text");
    fuzz::check(lines <= breaks + 1, "at most one line per line break");
}

void checkColour(std::string_view field) {
    const auto number = web::colourNumber(field);
    if (number) {
        const auto hex = web::ColorToHex(*number);
        fuzz::check(hex.size() == 7 && hex[0] == '#' &&
                        std::all_of(hex.begin() + 1, hex.end(),
                                    [](char c) { return std::strchr("0123456789ABCDEF", c); }),
                    "a colour is # and six hex digits");
        const auto v = static_cast<std::uint32_t>(*number);
        const auto byteAt = [&](int i) {
            return std::stoul(hex.substr(1 + 2 * i, 2), nullptr, 16);
        };
        fuzz::check(byteAt(0) == (v & 0xFF) && byteAt(1) == (v >> 8 & 0xFF) &&
                        byteAt(2) == (v >> 16 & 0xFF),
                    "red in the lowest byte, first");
        fuzz::check(web::colourNumber(std::to_string(*number)) == number,
                    "a colour number reads back as itself");
    }
    const auto digits = text::trim(field);
    if (!digits.empty() && digits.size() < 10 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        fuzz::check(number == std::stoi(std::string(digits)), "a plain number reads as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const auto parts = fuzz::splitInput(data + (size > 0), size - (size > 0), 4);

    // Stored fields are read a line at a time, so none holds a line break.
    auto fields = files::splitLines(parts[0]);
    fields.resize(8);
    web::WebStyle style;
    style.fontSize = fields[0];
    style.font = fields[1];
    style.fontColor = fields[2];
    style.backColor = fields[3];
    style.backGraphicPath = fields[4];
    style.topGraphicPath = fields[5];
    style.sideGraphicPath = fields[6];
    style.pageWidth = fields[7];
    style.plainBackground = flags & 1;
    style.useTopGraphic = flags & 2;
    style.useSideGraphic = flags & 4;
    style.includeList = flags & 8;
    const auto nameLines = files::splitLines(parts[1]);
    const std::string name = nameLines.empty() ? "" : nameLines[0];

    checkTextToHtml(parts[2]);
    checkColour(style.fontColor);
    checkColour(style.backColor);

    const std::string block = web::MakeStyleBlock(style);
    fuzz::check(startsWith(block, "<style type=\"text/css\">\r\n") && endsWith(block, "</style>") &&
                    onlyCrLfBreaks(block),
                "the style block is whole lines");

    std::string rows;
    web::appendIngredientPart(rows, parts[3]);
    std::size_t entries = 0;
    for (const auto &line : files::splitLines(parts[3]))
        entries += !text::isBlank(line);
    fuzz::check(onlyCrLfBreaks(rows) && endsWith(rows, "</table>\r\n") &&
                    files::splitLines(rows).size() == entries + 3,
                "one ingredient row for every line that is not blank");

    for (const auto kind : {web::PageKind::Recipe, web::PageKind::Index, web::PageKind::Preview}) {
        std::string opening;
        const bool side = web::appendPageOpening(opening, style, kind);
        fuzz::check(side == (style.useSideGraphic && !text::isBlank(style.sideGraphicPath)),
                    "the side table is opened when the side picture is shown");
        fuzz::check(startsWith(opening, "<html>\r\n") && onlyCrLfBreaks(opening) &&
                        endsWith(opening, "\r\n"),
                    "the opening is whole lines");
    }

    const std::string page = web::recipePageText(style, name, parts[2], parts[3]);
    fuzz::check(startsWith(page, "<html>\r\n") && endsWith(page, "</body></html>\r\n") &&
                    onlyCrLfBreaks(page),
                "a page is whole lines from <html> to </body></html>");
    fuzz::check(page.size() <= 2048 + 8 * size + rows.size(), "a page is linear in its parts");
    return 0;
}
