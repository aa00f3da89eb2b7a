// The print preview: a window that shows the pages a printout would put on paper, from
// which the user may print them or save them as a PDF file. The model holds the
// documents it shows; a front end lays them out on the printer's sheets.
#pragma once

#include "output/print_document.h"
#include "platform/window.h"

namespace output {

class PrintPreview : public ui::Window {
  public:
    explicit PrintPreview(platform::Dialogs &dialogs) : ui::Window("PrintPreview", dialogs) {
        form.setCaption("Print Preview");
        form.setVisible(false);
        PrintButton.setCaption("Print");
        add(PrintButton);
    }

    // Prints the documents shown as the Print command does: on the default printer, or,
    // where there is none, in a PDF file named after the list or recipe in the data folder.
    ui::Button PrintButton{"PrintButton"};

    // The documents shown, in the order the printer would get them, and the name of the
    // list or recipe they print.
    Printout documents;
    std::string printoutName;
};

} // namespace output
