// Today's list as printed pages and as clipboard text, in one or two columns. Pure
// functions over the entries (Windows-1252 text and tick, in list order); the commands
// around them ask the questions and talk to the printer and the clipboard.
//
// An entry's category is the text in front of the first degree sign within its first
// 31 characters; a change of category (exact comparison) starts a new group, whose cut
// (the category, the degree sign and the space) is taken off the front of every item
// in it. An entry with no degree sign there keeps the group and the cut of the entry
// before it; when it is shorter than that cut its item is empty.
#pragma once

#include "output/print_document.h"
#include "platform/clock.h"
#include "platform/controls.h"

#include <string>
#include <vector>

namespace output {

using ListEntries = std::vector<ui::ListBox::Entry>;

// The two lines that head every printout and copy.
struct ListHeader {
    std::string listName; // CurrentListName
    std::string hostName; // HostName; shown in front of the list name unless "Quillmoor"
    platform::Date date;  // today
};

struct ListPrintOptions {
    ListHeader header;
    bool includeHeadings = false; // the answer to "Include Category Names?"
    int pageLength = 63;          // see pageLength()
    PrintFont font;
};

// A page is full when its line count passes this: 63 lines, 53 with large print, moved
// by the page offset.
int pageLength(bool largePrint, int pageOffset);

// "Printed: MM-DD-YYYY".
std::string dateLine(const platform::Date &date);
std::string listNameLine(const ListHeader &header);

// One entry a line under category headings; the header counts 5 lines, each new
// category 2 (its blank line and heading, also when headings are left out), each entry
// 1. Once the count passes the page length the document ends and the next starts with
// three blank lines and a count of 3.
Printout listPrintout(const ListEntries &entries, const ListPrintOptions &options);

// Two entries of one category a row, in cells of 32 characters, after an opening line
// of 33 spaces; the counting and page breaks are those of the one-column printout.
Printout listPrintout2Col(const ListEntries &entries, const ListPrintOptions &options);

// The same layouts as one text with CR LF between lines (none at either end): always
// with headings, without page breaks and without the blank lines above the list name.
// The one-column copy keeps every item whole; the two-column copy cuts it to its cell.
std::string listClipboardText(const ListEntries &entries, const ListHeader &header);
std::string listClipboardText2Col(const ListEntries &entries, const ListHeader &header);

} // namespace output
