// The print preview as a query: the documents the open preview shows, in the printer's
// form, so a transcript compares them with what a printout sends.
#include "drive/driver.h"

namespace drive {

void Driver::showPreview() {
    const auto &preview = app().output.preview;
    if (!preview.form.visible()) {
        out_ << "preview closed\n";
        return;
    }
    out_ << "preview documents=" << preview.documents.size() << "\n";
    // A printer of its own numbers the documents from 1 and writes them as printed.
    headless::HeadlessPrinter pages;
    std::vector<headless::HeadlessPrinter::Document> documents;
    for (const auto &d : preview.documents)
        documents.push_back({0, d.font.name, d.font.size, d.font.bold, d.lines, true});
    pages.record(std::move(documents));
    pages.report(out_);
}

} // namespace drive
