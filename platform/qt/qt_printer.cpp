/*
 * QtPrinter gathers printed lines into one pending TextDocument that takes the current font at its
 * first line, and endDoc hands it to the default printer as a single job through paintDocuments.
 * abortDoc drops the pending document. QtPdfFile keeps a list of documents instead: each first
 * line after an end starts a new one, and endDoc closes it. render copies the list, drops the
 * unended and empty documents, and paints the rest into an in-memory PDF, which save writes to its
 * path. A paint failure on either device is thrown as a PrinterError.
 */
#include "platform/qt/qt_printer.h"

#include "platform/files.h"
#include "platform/qt/qt_text.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace qtui {

namespace {

// The error number every PrinterError thrown by fail carries.
constexpr int PrinterErrorNumber = 482;

[[noreturn]] void fail() {
    throw platform::PrinterError(PrinterErrorNumber, "Printer error");
}

} // namespace

// Falls back to the first available printer; the result stays null only when that list is empty
// too.
QPrinterInfo defaultPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const auto all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty()) info = all.first();
    }
    return info;
}

void QtPrinter::setFont(const std::string &name, double size, bool bold) {
    font_ = {name, size, bold, {}};
}

void QtPrinter::printLine(const std::string &line) {
    // The first line fixes the document's font, so a setFont after it applies only to the next
    // document.
    if (!open_) open_ = font_;
    open_->lines.push_back(line);
}

void QtPrinter::endDoc() {
    // The document meets the printer here, so this is where a missing one is found out.
    const QPrinterInfo info = defaultPrinter();
    // This throws before open_ is reset, so the collected lines stay pending.
    if (info.isNull()) throw platform::NoPrinterError();
    // With nothing printed, the font alone gives a document with no lines, which returns at the
    // next check without a job.
    TextDocument document = open_ ? std::move(*open_) : font_;
    open_.reset();
    if (document.lines.empty()) return;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Grocella!"));
    if (!paintDocuments(printer, {document})) fail();
}

void QtPrinter::abortDoc() noexcept {
    open_.reset();
}

std::unique_ptr<platform::PdfFile> QtPrinter::pdfFile(const std::string &path,
                                                      const std::string &title) {
    // The file starts with the printer's current font, so text set up before it was made keeps its
    // look.
    auto file = std::make_unique<QtPdfFile>(path, title);
    file->setFont(font_.fontName, font_.size, font_.bold);
    return file;
}

void QtPdfFile::setFont(const std::string &name, double size, bool bold) {
    font_ = {name, size, bold, {}};
}

void QtPdfFile::printLine(const std::string &line) {
    // After an end, or at the very first line, a line opens a new document with the current font;
    // open_ means documents_.back() is still collecting.
    if (!open_) documents_.push_back(font_);
    open_ = true;
    documents_.back().lines.push_back(line);
}

void QtPdfFile::endDoc() {
    // Ending with nothing printed appends an empty document, which render drops. Printing a,
    // ending, ending and then printing b gives [a], [] and an open [b]; render keeps only [a].
    if (!open_) documents_.push_back(font_);
    open_ = false;
}

QByteArray QtPdfFile::render() const {
    std::vector<TextDocument> whole = documents_;
    // open_ is true only after a push, so a last document exists to remove.
    if (open_) whole.pop_back(); // not ended: not part of the printout
    // An ended empty document prints no sheet, as on the printer.
    std::erase_if(whole, [](const TextDocument &d) { return d.lines.empty(); });
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Grocella!"));
        writer.setTitle(toQt(title_));
        // At 600 dots per inch, the device height and the line positions in paintDocuments are in
        // these units.
        writer.setResolution(600);
        writer.setPageLayout(pdfPageLayout());
        // This empty document makes paintDocuments open the painter and leave one blank sheet.
        if (whole.empty()) whole.push_back(font_); // a PDF file has at least one page
        if (!paintDocuments(writer, whole)) fail();
    }
    return bytes;
}

void QtPdfFile::save() {
    const QByteArray bytes = render();
    files::writeAtomic(path_,
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace qtui
