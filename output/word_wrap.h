// A text printed with word wrap, a left margin and page breaks, as the recipe printout
// uses it.
#pragma once

#include "output/print_document.h"

#include <string_view>

namespace output {

struct WrapOptions {
    int topLines = 2;   // every page starts with one more blank line than this
    int margin = 5;     // spaces in front of every printed line
    int width = 70;     // a line breaks at the first space at or after this column
    int pageLines = 63; // a page ends once the line count passes this
    PrintFont font;
};

// The text, with surrounding spaces removed, collected into lines character by
// character. A line that reaches the width breaks at the next space (which is dropped);
// a word that reaches the width is finished on the same line. A line break in the text
// ends a paragraph: its line is printed with a paragraph end, written here as the line
// followed by one empty line and counted as two lines. Blank lines are never printed.
// The line count starts at the top lines; once it passes the page lines the document
// ends and the next one starts with the top lines' blank lines again. The last document
// ends after the text.
Printout wrappedPrintout(std::string_view text, const WrapOptions &options);

} // namespace output
