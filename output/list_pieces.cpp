// The pieces every list layout is made of.
#include "output/list_walk.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace output {

// For example, large print with offset 2 gives 55, and normal print with offset -4 gives 59.
int pageLength(bool largePrint, int pageOffset) {
    return (largePrint ? 53 : 63) + pageOffset;
}

std::string dateLine(const platform::Date &date) {
    char buffer[32];
    // Month first; 32 bytes hold any three ints in this format.
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", date.month, date.day, date.year);
    return std::string("Printed: ") + buffer;
}

std::string listNameLine(const ListHeader &header) {
    std::string line;
    // The host name is put directly in front of the trimmed list name, with no separator.
    if (header.hostName != "Quillmoor") line = header.hostName;
    line += text::trim(header.listName);
    return line;
}

namespace detail {

std::optional<std::string_view> categoryOf(std::string_view entry) {
    const auto head = entry.substr(0, std::min<std::size_t>(entry.size(), 31));
    const auto degree = head.find(text::DegreeSign);
    // Since the search covers at most the first 31 characters, the degree sign lies inside head,
    // and slicing entry gives the same text.
    if (degree == std::string_view::npos) return std::nullopt;
    return entry.substr(0, degree);
}

std::optional<std::string_view> partnerCategoryOf(std::string_view entry) {
    const auto head = entry.substr(0, std::min<std::size_t>(entry.size(), 31));
    // rfind instead of find: with two degree signs in range, the category runs up to the second.
    const auto degree = head.rfind(text::DegreeSign);
    if (degree == std::string_view::npos) return std::nullopt;
    return entry.substr(0, degree);
}

std::string_view itemOf(std::string_view entry, std::size_t cut) {
    const auto trimmed = text::trim(entry);
    // For example, with "Dairy° milk" and cut 7 (five letters, the degree sign and the space), the
    // result is "milk". A cut at or past the trimmed length gives empty.
    return cut < trimmed.size() ? trimmed.substr(cut) : std::string_view();
}

std::string heading(std::string_view category, std::size_t hyphensAndCategory) {
    std::string line = "   ";
    line += category;
    line += ' ';
    line.append(hyphensAndCategory > category.size() ? hyphensAndCategory - category.size() : 0,
                '-');
    return line;
}

std::string cell(const ui::ListBox::Entry &entry, std::size_t cut) {
    std::string c = entry.ticked ? "* " : "  ";
    // fixed30 makes every cell 32 characters wide.
    c += text::fixed30(itemOf(entry.text, cut));
    return c;
}

} // namespace detail
} // namespace output
