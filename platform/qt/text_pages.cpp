/*
 * fixedPitchFont and pdfPageLayout give the font and the sheet that the printer and the PDF share.
 * paintDocuments starts each document on a fresh sheet with its own font, then advances by the
 * font's line spacing and breaks pages against the device height.
 */
#include "platform/qt/text_pages.h"

#include "platform/qt/qt_text.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace qtui {

QFont fixedPitchFont(const std::string &name, double size, bool bold) {
    QFont font(toQt(name));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A zero or negative size falls back to 10 points.
    font.setPointSizeF(size > 0 ? size : 10);
    font.setBold(bold);
    return font;
}

QPageLayout pdfPageLayout() {
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    // Margins of 15 mm on the left and 10 mm on the other sides.
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter);
}

bool paintDocuments(QPagedPaintDevice &device, const std::vector<TextDocument> &documents) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // In device units, so the page break follows the device's resolution.
    const int pageHeight = device.height();
    bool firstSheet = true;
    for (const auto &document : documents) {
        const QFont font = fixedPitchFont(document.fontName, document.size, document.bold);
        painter.setFont(font);
        const QFontMetrics metrics(font, &device);
        const int ascent = metrics.ascent();
        const int spacing = metrics.lineSpacing();
        // The first document uses the sheet that begin opened.
        if (!firstSheet && !device.newPage()) return false;
        firstSheet = false;
        int y = 0;
        for (const auto &line : document.lines) {
            // Requiring y > 0 puts at least one line on every sheet, so a line taller than the
            // page cannot ask for new pages without end.
            if (y > 0 && y + metrics.height() > pageHeight) {
                if (!device.newPage()) return false;
                y = 0;
            }
            // A blank line draws nothing but still takes its line of space.
            if (!line.empty()) painter.drawText(0, y + ascent, toQt(line));
            y += spacing;
        }
    }
    return painter.end();
}

} // namespace qtui
