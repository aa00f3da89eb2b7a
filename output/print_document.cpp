/*
 * Turns a printout into printer calls: each document's lines, then an end of the document, with
 * the font set only where it changes.
 */
#include "output/print_document.h"

#include "platform/printer.h"

namespace output {

PrintFont printFont(bool largePrint, bool bold) {
    return PrintFont{"Courier New", largePrint ? 12.0 : 10.0, bold};
}

void sendToPrinter(platform::TextDevice &printer, const Printout &printout) {
    const PrintFont *current = nullptr;
    for (const auto &document : printout) {
        // current points into the printout, which stays unchanged during the loop; null marks the
        // first document.
        if (current == nullptr || !(*current == document.font))
            printer.setFont(document.font.name, document.font.size, document.font.bold);
        current = &document.font;
        for (const auto &line : document.lines)
            printer.printLine(line);
        printer.endDoc();
    }
}

} // namespace output
