// The default printer as a text device, through the print system Qt talks to (CUPS
// here), and the PDF file that stands in for it.
//
// A document is collected line by line and goes to the printer only when it is ended,
// as one job; so a failure part way, or an abort, sends nothing of it.
#pragma once

#include "platform/printer.h"
#include "platform/qt/text_pages.h"

#include <QPrinterInfo>

#include <memory>
#include <optional>

namespace qtui {

// The default printer; a machine whose print system has printers but no default uses the
// first of them, as the user has set one up. Null when there is none.
QPrinterInfo defaultPrinter();

class QtPrinter : public platform::Printer {
  public:
    void setFont(const std::string &name, double size, bool bold) override;
    void printLine(const std::string &line) override;
    void endDoc() override;
    void abortDoc() noexcept override;
    std::unique_ptr<platform::PdfFile> pdfFile(const std::string &path,
                                               const std::string &title) override;

  private:
    TextDocument font_{"Arial", 10, false, {}};
    std::optional<TextDocument> open_;
};

class QtPdfFile : public platform::PdfFile {
  public:
    // `title` is Windows-1252 text, as every name the application holds.
    QtPdfFile(std::string path, std::string title)
        : path_(std::move(path)), title_(std::move(title)) {}
    void setFont(const std::string &name, double size, bool bold) override;
    void printLine(const std::string &line) override;
    void endDoc() override;
    void abortDoc() noexcept override { open_ = false; }
    void save() override;

    // The whole file as it would be saved.
    QByteArray render() const;

  private:
    std::string path_;
    std::string title_;
    TextDocument font_{"Arial", 10, false, {}};
    std::vector<TextDocument> documents_;
    bool open_ = false;
};

} // namespace qtui
