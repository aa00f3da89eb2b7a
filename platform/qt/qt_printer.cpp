#include "platform/qt/qt_printer.h"

#include "platform/files.h"
#include "platform/qt/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace qtui {

namespace {
constexpr int PrinterErrorNumber = 482;
}

QtPrinter::QtPrinter() {
    setFont("Arial", 10, false);
}

QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

void QtPrinter::fail() {
    if (painter_) painter_->end();
    painter_.reset();
    printer_.reset();
    throw platform::PrinterError(PrinterErrorNumber, "Printer error");
}

void QtPrinter::setFont(const std::string &name, double size, bool bold) {
    font_ = QFont(toQt(name));
    font_.setPointSizeF(size > 0 ? size : 10);
    font_.setBold(bold);
    if (name.find("Courier") != std::string::npos) {
        font_.setStyleHint(QFont::TypeWriter);
        font_.setFixedPitch(true);
    }
    if (painter_) painter_->setFont(font_);
}

void QtPrinter::begin() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) fail();
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(QStringLiteral("Grocella!"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) fail();
    painter_->setFont(font_);
    y_ = 0;
}

void QtPrinter::printLine(const std::string &line) {
    if (!painter_) begin();
    const QFontMetrics m(painter_->font(), printer_.get());
    const int pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // A form feed at the start of a line starts a new page.
    std::string_view rest(line);
    if (rest.starts_with('\f')) {
        if (!printer_->newPage()) fail();
        y_ = 0;
        rest.remove_prefix(1);
    }
    if (y_ + m.height() > pageHeight && y_ > 0) {
        if (!printer_->newPage()) fail();
        y_ = 0;
    }
    painter_->drawText(0, y_ + m.ascent(), toQt(rest));
    y_ += m.lineSpacing();
}

void QtPrinter::endDoc() {
    if (!painter_) return;
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ok) throw platform::PrinterError(PrinterErrorNumber, "Printer error");
}

} // namespace qtui
