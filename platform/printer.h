// The default printer as a text device.
#pragma once

#include <string>

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const std::string &name, double size, bool bold) = 0;
    // Each call throws files::FileError when the printer fails.
    virtual void printLine(const std::string &line) = 0;
    virtual void endDoc() = 0;
};

} // namespace platform
