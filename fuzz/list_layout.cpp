// The printed and copied list: any entries, ticks and page length lay out in work and
// lines linear in the list, pages break only where the count passes the page length,
// two-column rows keep their cell widths, and the copy is the printout without pages.
//
// Input: two bytes of page offset (little-endian, as stored), a byte of flags (large
// print, headings), then "host\nlist name" and the entries ("*" in front for a tick),
// the two parts cut at "\n---\n".
#include "output/list_layout.h"
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>

namespace {

using output::Printout;

std::vector<std::string> allLines(const Printout &printout) {
    std::vector<std::string> lines;
    for (const auto &doc : printout)
        lines.insert(lines.end(), doc.lines.begin(), doc.lines.end());
    return lines;
}

// The documents joined as one, less the three blank lines every continuation starts with.
std::vector<std::string> joinedPages(const Printout &printout) {
    std::vector<std::string> lines;
    for (std::size_t d = 0; d < printout.size(); ++d) {
        const auto &doc = printout[d].lines;
        if (d > 0) {
            fuzz::check(doc.size() >= 3 && doc[0].empty() && doc[1].empty() && doc[2].empty(),
                        "a continuation starts with three blank lines");
        }
        lines.insert(lines.end(), doc.begin() + (d > 0 ? 3 : 0), doc.end());
    }
    return lines;
}

// The copy is the printout's list name, date and list, without the blank lines
// around the header and without pages.
std::string expectedCopy(const std::vector<std::string> &printed) {
    fuzz::check(printed.size() >= 5, "a printout has its header");
    std::string text = printed[2] + text::CrLf + printed[3];
    for (std::size_t i = 5; i < printed.size(); ++i)
        text += text::CrLf + printed[i];
    return text;
}

void checkPages(const Printout &printout, const output::ListPrintOptions &options,
                std::size_t entries, std::size_t firstLines) {
    fuzz::check(!printout.empty(), "a printout has a document");
    // A document ends once its count passes the page length; the last entry and the
    // category line pair in front of it may carry it three lines past.
    const auto limit =
        static_cast<std::size_t>(std::max(options.pageLength, static_cast<int>(firstLines))) + 3;
    for (const auto &doc : printout) {
        fuzz::check(doc.lines.size() <= limit, "a page stays within its length");
        fuzz::check(doc.font == options.font, "every document has the list's font");
    }
    fuzz::check(printout.size() <= entries + 1, "at most one page per entry");
    fuzz::check(allLines(printout).size() <= firstLines + 6 * entries + 3,
                "lines linear in the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t head[3] = {0, 0, 0};
    const std::size_t headSize = std::min<std::size_t>(size, 3);
    std::copy(data, data + headSize, head);
    const auto offset =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(head[0] | head[1] << 8));
    const bool large = head[2] & 1;
    const auto parts = fuzz::splitInput(data + headSize, size - headSize, 2);

    output::ListPrintOptions options;
    const auto headerLines = files::splitLines(parts[0]);
    options.header.hostName = headerLines.size() > 0 ? headerLines[0] : "";
    options.header.listName = headerLines.size() > 1 ? headerLines[1] : "";
    options.header.date = {12, 31, 2024};
    options.includeHeadings = head[2] & 2;
    options.pageLength = output::pageLength(large, offset);
    options.font = output::printFont(large, head[2] & 4);

    output::ListEntries entries;
    for (auto &line : files::splitLines(parts[1])) {
        const bool ticked = !line.empty() && line[0] == '*';
        entries.push_back({ticked ? line.substr(1) : line, ticked});
    }
    const std::size_t n = entries.size();

    const Printout one = output::listPrintout(entries, options);
    const Printout two = output::listPrintout2Col(entries, options);
    checkPages(one, options, n, 5);
    checkPages(two, options, n, 6);

    // Pages cut the list and add only their three blank lines: joined again they are the
    // printout of a page with no end.
    output::ListPrintOptions endless = options;
    endless.pageLength = INT_MAX;
    fuzz::check(joinedPages(one) == output::listPrintout(entries, endless).at(0).lines,
                "one column: pages lose nothing");
    fuzz::check(joinedPages(two) == output::listPrintout2Col(entries, endless).at(0).lines,
                "two columns: pages lose nothing");

    // The copies always carry the headings.
    endless.includeHeadings = true;
    const Printout oneWhole = output::listPrintout(entries, endless);
    const Printout twoWhole = output::listPrintout2Col(entries, endless);
    fuzz::check(oneWhole.size() == 1 && twoWhole.size() == 1, "an endless page is one document");

    // Every row and heading of the two-column layout is one or two cells wide.
    const auto &rows = twoWhole[0].lines;
    for (std::size_t i = 6; i < rows.size(); ++i)
        fuzz::check(rows[i].empty() || rows[i].size() == 35 || rows[i].size() == 67,
                    "a two-column line is 35 or 67 characters");

    fuzz::check(output::listClipboardText(entries, options.header) ==
                    expectedCopy(oneWhole[0].lines),
                "the one-column copy is the printout without pages");
    fuzz::check(output::listClipboardText2Col(entries, options.header) ==
                    expectedCopy(twoWhole[0].lines),
                "the two-column copy is the printout without pages");
    return 0;
}
