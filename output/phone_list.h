// Today's list for a phone: as plain text to put into two-dimensional codes, split into
// numbered codes when it is long, and as a page of its own that a phone's browser opens.
// Pure builders over the entries, walking the categories as the printed list does.
#pragma once

#include "output/list_layout.h"

#include <cstddef>
#include <string>
#include <vector>

namespace output {

// The most UTF-8 bytes a code holds. At error correction level M a code of 990 bytes
// needs version 25 at most: 117 modules a side, which drawn at four screen pixels or more
// a module an ordinary phone camera reads from a screen at arm's length. Longer codes
// (up to 177 modules a side) pack modules too finely to be photographed off a screen
// reliably, so a longer list is split into several codes instead.
constexpr std::size_t MaxCodeBytes = 990;

// "MM-DD-YYYY".
std::string phoneDate(const platform::Date &date);

// The whole list as plain text, lines ended by LF: the list name line (as printed), the
// date, then for each category an empty line, the category, and its items one a line,
// "* " in front of a ticked entry and two spaces in front of the others.
std::string phoneListText(const ListEntries &entries, const ListHeader &header);

// The texts of the codes that show the list: the whole text when its UTF-8 form fits in
// `maxBytes`; otherwise parts that do, split between lines. Each part then begins with the
// list name followed by " (K of N)" and the date, and a part that begins inside a
// category repeats that category's line first, so every code reads on its own. A line
// too long for any code is cut to fit.
std::vector<std::string> phoneCodeTexts(const ListEntries &entries, const ListHeader &header,
                                        std::size_t maxBytes = MaxCodeBytes);

// The phone page: one self-contained HTML file (UTF-8) with the categories as headings in
// the printed order and one large button per item. Tapping an item ticks it (struck
// through); the ticks are kept in the browser's local storage under the list's name and
// date, so reopening the page keeps them, and a button clears them. It follows the
// phone's dark mode and refers to nothing outside itself. Item texts pass into the page
// unchanged, as on the recipe pages; attribute values are escaped.
std::string phonePageHtml(const ListEntries &entries, const ListHeader &header);

} // namespace output
