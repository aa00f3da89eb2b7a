// The recipe printout: any text and any page settings print every character that is no
// space or line break exactly once, in order, in work and lines linear in the text, with
// pages that end where their count passes the page lines.
//
// Input: two bytes of page offset (little-endian, as stored), a byte of flags (large
// print, bold), a byte each of top lines (0..7) and margin (0..15), a signed byte added
// to the width, then the text.
#include "output/word_wrap.h"
#include "fuzz/support.h"
#include "output/list_layout.h"
#include "platform/text.h"

#include <algorithm>

namespace {

std::string withoutSpacesAndBreaks(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\r' && c != '\n') r += c;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t head[6] = {0, 0, 0, 0, 0, 0};
    const std::size_t headSize = std::min<std::size_t>(size, 6);
    std::copy(data, data + headSize, head);
    const auto offset =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(head[0] | head[1] << 8));
    const bool large = head[2] & 1;
    const std::string_view text(reinterpret_cast<const char *>(data) + headSize, size - headSize);

    output::WrapOptions options;
    options.topLines = head[3] & 7;
    options.margin = head[4] & 15;
    options.width = (large ? 60 : 70) + static_cast<std::int8_t>(head[5]);
    options.pageLines = output::pageLength(large, offset);
    options.font = output::printFont(large, head[2] & 2);

    const output::Printout printout = output::wrappedPrintout(text, options);
    fuzz::check(!printout.empty(), "a printout has a document");
    fuzz::check(printout.size() <= text.size() + 1, "at most one page per character");

    const std::string margin(static_cast<std::size_t>(options.margin), ' ');
    const auto top = static_cast<std::size_t>(options.topLines) + 1;
    // Each step of the text adds at most two counted lines before the page is checked, and
    // the last line comes after the last check.
    const auto printedLimit =
        static_cast<std::size_t>(std::max(options.pageLines - options.topLines, 0)) + 3;
    std::string printed;
    for (const auto &doc : printout) {
        fuzz::check(doc.font == options.font, "every document has the recipe's font");
        fuzz::check(doc.lines.size() >= top, "a page starts with its top lines");
        std::size_t lines = 0;
        for (std::size_t i = 0; i < doc.lines.size(); ++i) {
            const auto &line = doc.lines[i];
            if (line.empty()) continue;
            fuzz::check(i >= top, "the top lines are blank");
            fuzz::check(line.compare(0, margin.size(), margin) == 0 && !text::isBlank(line),
                        "a printed line has its margin and is not blank");
            fuzz::check(line.size() <= margin.size() + text.size(), "a line is part of the text");
            printed += line;
            ++lines;
        }
        fuzz::check(lines <= printedLimit, "a page stays within its lines");
    }
    fuzz::check(withoutSpacesAndBreaks(printed) == withoutSpacesAndBreaks(text),
                "every character is printed once, in order");
    return 0;
}
