// Documents of fixed-pitch text lines laid out on sheets: the one layout the printer,
// the PDF file (and any preview) paint with, so they all show the same pages.
#pragma once

#include <QFont>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPageLayout;

namespace qtui {

struct TextDocument {
    std::string fontName = "Courier New";
    double size = 10;
    bool bold = false;
    std::vector<std::string> lines; // Windows-1252
};

// The font asked for, always fixed pitch: a missing face gives the nearest fixed-pitch one.
QFont fixedPitchFont(const std::string &name, double size, bool bold);

// The sheet of a PDF file: A4, or Letter where the locale measures in inches, with
// margins that leave room for a page of the longest list.
QPageLayout pdfPageLayout();

// Paints the documents on the device, each from a new sheet, lines top to bottom and a
// new sheet when one is full. The device's painting must not have begun. False when the
// device fails.
bool paintDocuments(QPagedPaintDevice &device, const std::vector<TextDocument> &documents);

} // namespace qtui
