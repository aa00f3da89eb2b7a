// The print preview window: documents laid out on the sheets the printer would print
// them on, painted by the same page layout as the printer and the PDF file. Its own
// buttons print the pages (on any printer, or to a PDF file) and page through them.
#pragma once

#include "platform/qt/text_pages.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>
#include <vector>

class QPrintPreviewWidget;

namespace qtui {

// The sheets of the printout: the default printer's, at the resolution the printer is
// sent its jobs; where there is no printer, the sheets of the PDF file that stands in.
std::unique_ptr<QPrinter> printoutSheets();

namespace detail {
// Holds the preview's printer so that it is made before the dialog that uses it and
// outlives it.
struct PreviewSheets {
    std::unique_ptr<QPrinter> sheets = printoutSheets();
};
} // namespace detail

class PrintPreviewDialog : private detail::PreviewSheets, public QPrintPreviewDialog {
  public:
    explicit PrintPreviewDialog(std::vector<TextDocument> documents, QWidget *parent = nullptr);

    // The pages as the window shows them.
    QPrintPreviewWidget *pages() const;

  private:
    std::vector<TextDocument> documents_;
};

} // namespace qtui
