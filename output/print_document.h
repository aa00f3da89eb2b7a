// Printouts as plain data: the documents that go to the printer, each a run of lines
// in one font. A document is what lies between two "end the document" calls; the
// printer makes every ended document a print job of its own, so a list that runs past
// its page length is a sequence of documents, each continuation page one of them.
#pragma once

#include <string>
#include <vector>

namespace platform {
class TextDevice;
}

namespace output {

struct PrintFont {
    std::string name = "Courier New";
    double size = 10;
    bool bold = false;

    bool operator==(const PrintFont &) const = default;
};

// The fixed-pitch font of every printout: 12 points with large print, else 10.
PrintFont printFont(bool largePrint, bool bold);

struct PrintDocument {
    PrintFont font;
    std::vector<std::string> lines;

    bool operator==(const PrintDocument &) const = default;
};

using Printout = std::vector<PrintDocument>;

// Prints every line of every document and ends each document. The font is set before
// the first document and again only where a document's font differs from the one
// before. Printer failures propagate to the caller as the printer throws them.
void sendToPrinter(platform::TextDevice &printer, const Printout &printout);

} // namespace output
