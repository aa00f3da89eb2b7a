/*
 * Builds the HTML pieces of the generated pages by appending to an output string, with each line
 * ended by CR LF. A page is appendPageOpening, a body part (a recipe, the shopping list, link rows
 * or the preview sample), and then appendPageClosing or appendIndexClosing. The flag that
 * appendPageOpening returns says whether it opened a side graphic table, and the same flag must go
 * to the closing call so that the extra table is closed. Style values are written as stored and
 * trimmed, without escaping.
 */
#include "web/page_parts.h"

#include "web/html_text.h"

#include "platform/files.h"
#include "platform/text.h"

namespace web {

namespace {

void line(std::string &out, std::string_view s) {
    out += s;
    out += text::CrLf;
}

// How a page names a picture: beside the page, or where it is stored (preview).
std::string pictureRef(std::string_view path, PageKind kind) {
    // Preview pages point at the stored file itself; all other pages use the lower-cased file
    // name, which pictureName gives.
    return kind == PageKind::Preview ? std::string(text::trim(path)) : pictureName(path);
}

} // namespace

std::string MakeStyleBlock(const WebStyle &style) {
    std::string b;
    b.reserve(160);
    b += "<style type=\"text/css\">\r\n<!--\r\ntable, body\r\n{\r\n";
    b += "font-size:";
    // The stored percentage goes in as is: "115" gives "font-size:115%;".
    b += text::trim(style.fontSize);
    b += "%;\r\nfont-family:\"";
    b += text::trim(style.font);
    b += "\";\r\n";
    // A font colour that is no number leaves out the color line, and the page takes the browser's
    // colour.
    if (auto c = colourNumber(style.fontColor)) {
        b += "color:" + ColorToHex(*c) + ";";
        b += text::CrLf;
    }
    // The background colour is written only for a plain background. With a background graphic it
    // is left out.
    if (style.plainBackground) {
        if (auto c = colourNumber(style.backColor)) {
            b += "background-color:" + ColorToHex(*c) + ";";
            b += text::CrLf;
        }
    }
    b += "}\r\n-->\r\n</style>";
    return b;
}

bool appendPageOpening(std::string &out, const WebStyle &style, PageKind kind) {
    line(out, "<html>");
    line(out, "<head>");
    line(out, MakeStyleBlock(style));
    line(out, "</head>");
    const auto back = text::trim(style.backGraphicPath);
    // Only a background graphic that is used and has a path gets a background attribute.
    if (style.plainBackground || back.empty())
        line(out, "<body>");
    else
        line(out, "<body background=\"" + pictureRef(back, kind) + "\">");
    line(out, "<table align=\"center\" width=\"" + std::string(text::trim(style.pageWidth)) +
                  "\"><tr><td>");
    const auto top = text::trim(style.topGraphicPath);
    if (style.useTopGraphic && !top.empty())
        line(out, "<img src=\"" + pictureRef(top, kind) +
                      (kind == PageKind::Index ? "\"><br>" : "\"><p>"));
    const auto side = text::trim(style.sideGraphicPath);
    const bool sideTable = style.useSideGraphic && !side.empty();
    // The side picture takes the left cell of a two-cell table, and the content goes into the
    // right cell.
    if (sideTable)
        line(out, "<table><tr><td valign=\"top\"><img src=\"" + pictureRef(side, kind) +
                      "\"></td><td valign=\"top\">");
    line(out, "<table border=0 cellspacing=0 width=\"100%\">");
    return sideTable;
}

void appendPageClosing(std::string &out, bool sideTable) {
    // The side table sits inside the outer table, so it is closed first.
    if (sideTable) line(out, "</td></tr></table>");
    line(out, "</td></tr></table>");
    line(out, "</body></html>");
}

void appendRecipePart(std::string &out, std::string_view name, std::string_view instructions) {
    out += "<tr><td><b>";
    out += name;
    line(out, "</b></td></tr>");
    line(out, "<tr><td>&nbsp;</td></tr>");
    out += "<tr><td>";
    // The HTML of the notes begins with CR LF, so it starts on a new line after the cell tag.
    out += TextToHtml(text::trim(instructions));
    line(out, "</td></tr>");
    line(out, "</table>");
}

void appendIngredientPart(std::string &out, std::string_view ingredientFile) {
    line(out, "<br><b>Shopping List:</b><p>");
    line(out, "<table border=0 cellspacing=0 width=\"100%\">");
    std::string previous;
    for (const auto &raw : files::splitLines(ingredientFile)) {
        const auto entry = text::trim(raw);
        // The sign counts only within the first 31 characters. An entry made of a category, the
        // sign and an item splits into the category and the item.
        const auto sign = entry.substr(0, 31).find(text::DegreeSign);
        std::string_view item;
        if (sign != std::string_view::npos) {
            const auto category = entry.substr(0, sign);
            item = entry.substr(sign + 1);
            // The first entry of a category shows the category in its left cell; the entries after
            // it fall through to a row with an empty left cell. Since `previous` starts empty, an
            // entry with the sign first also gets the empty cell.
            if (category != previous) {
                previous = category;
                out += "<tr><td>";
                out += category;
                out += "</td><td>";
                out += item;
                line(out, "</td></tr>");
                continue;
            }
        } else if (entry.size() >= 32) {
            // A long line without the sign shows what follows its first 32 characters.
            item = entry.substr(32);
        } else if (entry.empty()) {
            continue; // a blank line makes no row
        } else {
            item = entry; // a short line without a category is shown whole
        }
        out += "<tr><td>&nbsp;</td><td>";
        out += item;
        line(out, "</td></tr>");
    }
    line(out, "</table>");
}

void appendLinkRow(std::string &out, std::string_view recipe) {
    out += "<tr><td><a href=\"";
    // The link target is the recipe name in lower case plus ".htm". The shown name keeps its case,
    // and the arrow picture must lie beside the page.
    out += text::lower(recipe);
    out += ".htm\"><img src=\"gofore.jpg\" alt=\"Click Here!\"></a>&nbsp;";
    out += recipe;
    line(out, "</td></tr>");
}

void appendIndexClosing(std::string &out, bool sideTable) {
    // The index's link rows are closed before the page.
    line(out, "</table>");
    appendPageClosing(out, sideTable);
}

// Fixed sample rows that show how the bold, plain and small text look; the closing tag ends the
// inner table that appendPageOpening opened.
void appendPreviewBody(std::string &out) {
    line(out, "<tr><td><b>Here is some text tagged as BOLD. The recipe name will look like "
              "this.</b></td></tr>");
    line(out, "<tr><td>&nbsp;</td></tr>");
    line(out, "<tr><td>Here is some text which is not tagged at all. The main body of the "
              "recipe text will look like this.</td></tr>");
    line(out, "<tr><td>&nbsp;</td></tr>");
    line(out, "<tr><td><small>Here is some text tagged as SMALL. None of the automatically "
              "generated text will look like this, but if you want to get fancy, you can put "
              "simple .html formatting tags in your recipe notes to get effects like "
              "this!</small></td></tr>");
    line(out, "</table>");
}

} // namespace web
