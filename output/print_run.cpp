/*
 * Routes one command's printouts to one of three places, checked in this order: the preview's
 * collection, a PDF file already chosen, or the printer. When the printer reports that none is set
 * up, the run switches to a PDF file the user picks, and later sends go straight to it. finish
 * writes that file.
 */
#include "output/print_run.h"

#include "platform/text.h"

namespace output {

void reportPrinterFailure(platform::Dialogs &dialogs) {
    dialogs.message({"Printer not responding!", "Printer error...", platform::Buttons::OK,
                     platform::Icon::Exclamation});
}

bool PrintRun::send(const Printout &printout, const std::string &name) {
    // Only the first name is kept, so later printouts keep the preview's or PDF's name.
    if (name_.empty()) name_ = name;
    if (collected_) {
        for (const auto &document : printout)
            if (!document.lines.empty()) collected_->push_back(document);
        return true;
    }
    if (pdf_) {
        sendToPrinter(*pdf_, printout);
        return true;
    }
    try {
        sendToPrinter(printer_, printout);
        return true;
    } catch (const platform::NoPrinterError &) {
        printer_.abortDoc();
        // After a PDF file is chosen, the whole printout goes to it below.
        if (!choosePdfFile(name)) return false;
    } catch (const platform::PrinterError &) {
        // Jobs already ended stay printed; the one in progress is withdrawn whole.
        printer_.abortDoc();
        reportPrinterFailure(dialogs_);
        return false;
    }
    sendToPrinter(*pdf_, printout);
    return true;
}

bool PrintRun::choosePdfFile(const std::string &name) {
    // The pointer is made normal while the user is asked and then set back as it was.
    const bool busy = form_.busyPointer();
    form_.setBusyPointer(false);
    const auto answer = dialogs_.message(
        {"No printer is set up on this computer.\r\n\r\nSave the printout as a PDF file instead?",
         "No Printer", platform::Buttons::YesNo, platform::Icon::Question, 1});
    std::optional<std::string> path;
    if (answer == platform::Answer::Yes)
        path = dialogs_.saveFile(
            {"Save as PDF", "PDF files|*.pdf|", std::string(text::trim(name)) + ".pdf", folder_});
    form_.setBusyPointer(busy);
    if (!path) return false;
    pdf_ = printer_.pdfFile(*path, std::string(text::trim(name)));
    return true;
}

void PrintRun::finish() {
    if (!pdf_) return;
    // Moving pdf_ out leaves it null, so a second finish writes nothing.
    auto pdf = std::move(pdf_);
    pdf->save();
}

} // namespace output
