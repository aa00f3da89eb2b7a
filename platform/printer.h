// The default printer as a text device.
#pragma once

#include "platform/errors.h"

#include <string>

namespace platform {

// A failure of the printer (482 "Printer error", 484 "Printer driver unavailable").
class PrinterError : public errors::Error {
public:
    using errors::Error::Error;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const std::string &name, double size, bool bold) = 0;
    // Each call throws PrinterError when the printer fails.
    virtual void printLine(const std::string &line) = 0;
    virtual void endDoc() = 0;
};

} // namespace platform
