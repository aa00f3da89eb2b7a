/*
 * Shows the print preview over the printout's sheets and paints the given documents whenever the
 * preview asks for pages.
 */
#include "platform/qt/print_preview_dialog.h"

#include "platform/qt/qt_printer.h"

#include <QPageLayout>
#include <QPrintPreviewWidget>

namespace qtui {

// Uses the default printer at high resolution when there is one, and otherwise a PDF printer at
// 600 dots per inch with the PDF page layout.
std::unique_ptr<QPrinter> printoutSheets() {
    const QPrinterInfo info = defaultPrinter();
    if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // As QtPdfFile writes its file.
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setResolution(600);
    pdf->setPageLayout(pdfPageLayout());
    pdf->setCreator(QStringLiteral("Grocella!"));
    return pdf;
}

// Bases are built in the order they are listed, so `sheets` already holds its printer here.
PrintPreviewDialog::PrintPreviewDialog(std::vector<TextDocument> documents, QWidget *parent)
    : QPrintPreviewDialog(sheets.get(), parent), documents_(std::move(documents)) {
    sheets->setDocName(QStringLiteral("Grocella!"));
    // Painted again whenever the preview or a printout from it needs its pages.
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { paintDocuments(*printer, documents_); });
}

// findChild gives null if the dialog holds no such widget.
QPrintPreviewWidget *PrintPreviewDialog::pages() const {
    return findChild<QPrintPreviewWidget *>();
}

} // namespace qtui
