// The default printer as a text device: lines of text top to bottom, a new page when the
// page is full.
#pragma once

#include "platform/printer.h"

#include <QFont>

#include <memory>

class QPainter;
class QPrinter;

namespace qtui {

class QtPrinter : public platform::Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;

    void setFont(const std::string &name, double size, bool bold) override;
    void printLine(const std::string &line) override;
    void endDoc() override;

  private:
    void begin();
    [[noreturn]] void fail();

    QFont font_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;
};

} // namespace qtui
