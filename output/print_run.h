// One command's printing. Its printouts go to the default printer; a printer that
// fails is reported with "Printer not responding!", and a machine without a printer
// offers to save the printouts, all of them in order, as one PDF file instead.
#pragma once

#include "output/print_document.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <memory>
#include <string>

namespace output {

class PrintRun {
  public:
    // `folder` is where the save dialog starts (the data folder, ending in "/"); the
    // pointer of `form` is shown normal while the user is asked.
    PrintRun(platform::Printer &printer, platform::Dialogs &dialogs, ui::Form &form,
             std::string folder)
        : printer_(printer), dialogs_(dialogs), form_(form), folder_(std::move(folder)) {}

    // Sends a printout whose PDF file, if it comes to one, would be called `name`.pdf.
    // False when the command must end: the printer failed (its unfinished document
    // withdrawn and the failure reported), or there is no printer and the user declined
    // the PDF file.
    bool send(const Printout &printout, const std::string &name);

    // Writes the PDF file when the printouts went to one; the command ends after it.
    void finish();

    // From here on the printouts are kept in `into`, in the order they come, instead of
    // going to the printer: what a preview shows. Empty documents are left out, as the
    // printer prints nothing for them.
    void collectInto(Printout &into) { collected_ = &into; }
    // The name the first printout was sent under: what its PDF file would be called.
    const std::string &printoutName() const { return name_; }

  private:
    bool choosePdfFile(const std::string &name);

    platform::Printer &printer_;
    platform::Dialogs &dialogs_;
    ui::Form &form_;
    std::string folder_;
    std::unique_ptr<platform::PdfFile> pdf_;
    Printout *collected_ = nullptr;
    std::string name_;
};

// "Printer not responding!", titled "Printer error...".
void reportPrinterFailure(platform::Dialogs &dialogs);

} // namespace output
