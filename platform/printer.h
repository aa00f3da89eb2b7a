// The default printer as a text device, and the PDF file a printout can be saved to
// when the machine has no printer.
//
// The contract every implementation keeps:
// - A document is the run of lines printed between two ends: the first printLine after
//   an end (or after the start, or after an abort) begins one, endDoc() ends it. Each
//   ended document is one print job of its own; an empty ended document prints nothing.
// - The font is set between documents: the font in force when a document begins holds
//   for its whole document. A fixed-pitch face is always used; a font name the machine
//   lacks gives the nearest fixed-pitch face, so character counts line the text up.
// - printLine prints one line, top to bottom, and moves to the next. An empty line is a
//   blank line. There is no paragraph call: a paragraph end is the paragraph's last line
//   followed by one empty line.
// - There is no page control. The application makes a new page by ending the document
//   and printing on (the next job starts on a new sheet); a document longer than a sheet
//   runs on to the next sheet, and a line wider than the sheet is cut at its edge.
// - A failure throws PrinterError (NoPrinterError when the machine has no printer at
//   all). The document then stays open until abortDoc() withdraws it: nothing of an
//   unfinished document is ever printed as if it were whole.
#pragma once

#include "platform/errors.h"

#include <memory>
#include <string>

namespace platform {

// A failure of the printer (482 "Printer error").
class PrinterError : public errors::Error {
  public:
    using errors::Error::Error;
};

// No printer is set up on this machine at all (484 "Printer driver unavailable").
class NoPrinterError : public PrinterError {
  public:
    NoPrinterError() : PrinterError(484, "Printer driver unavailable") {}
};

// What the layouts print on: documents of lines in one font.
class TextDevice {
  public:
    virtual ~TextDevice() = default;
    virtual void setFont(const std::string &name, double size, bool bold) = 0;
    virtual void printLine(const std::string &line) = 0;
    virtual void endDoc() = 0;
    // Withdraws the document begun and not ended; nothing when none is open. Never throws.
    virtual void abortDoc() noexcept = 0;
};

// A PDF file in place of the printer: every ended document's pages follow the pages of
// the documents before it, in order, each document from a new page, laid out exactly
// as the printer lays them out. Nothing is written until save(), which writes the whole
// file atomically (files::FileError on failure); dropped unsaved, it leaves nothing.
class PdfFile : public TextDevice {
  public:
    virtual void save() = 0;
};

class Printer : public TextDevice {
  public:
    // A PDF file at `path` (the path's folder must exist) that takes documents as this
    // printer would; `title` names the printout (the list's or the recipe's name).
    virtual std::unique_ptr<PdfFile> pdfFile(const std::string &path, const std::string &title) = 0;
};

} // namespace platform
