// The list as clipboard text: the printed layouts joined by CR LF, without pages.
#include "output/list_walk.h"
#include "platform/text.h"

namespace output {
namespace {

// The two header lines of every copy: the list name line, CR LF, the date line. Nothing follows
// the date, because each later line brings its own CR LF in front of it.
std::string headerText(const ListHeader &header) {
    std::string text = listNameLine(header);
    text += text::CrLf;
    text += dateLine(header.date);
    return text;
}

// An empty line, then the heading.
void appendCategory(std::string &text, std::string_view category, std::size_t width) {
    // Two CR LFs here give the blank line above the heading, since the following line always
    // starts with its own break.
    text += text::CrLf;
    text += text::CrLf;
    text += detail::heading(category, width);
}

} // namespace

std::string listClipboardText(const ListEntries &entries, const ListHeader &header) {
    std::string text = headerText(header);
    detail::walkEntries(
        entries,
        [&](std::string_view category) {
            appendCategory(text, category, detail::HeadingWidth1Col);
        },
        [&](bool ticked, std::string_view item) {
            text += text::CrLf;
            // Five columns either way, so items line up: "   * milk" when ticked, "     milk" when
            // not.
            text += ticked ? "   * " : "     ";
            text += item;
        });
    return text;
}

std::string listClipboardText2Col(const ListEntries &entries, const ListHeader &header) {
    std::string text = headerText(header);
    // The 33-space opening line follows the date line, as in the two-column printout.
    text += text::CrLf;
    text += detail::OpeningLine2Col;
    detail::walkRows(
        entries,
        [&](std::string_view category) {
            appendCategory(text, category, detail::HeadingWidth2Col);
        },
        [&](const std::string &row) {
            text += text::CrLf;
            text += row;
        });
    return text;
}

} // namespace output
