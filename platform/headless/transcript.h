// The transcript of a driven run: quoting of application text and the line sink.
#pragma once

#include "platform/errors.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace headless {

// A failure of the script (no answer queued, wrong kind of answer, unknown control...).
// It passes through the window guard to the driver.
class DriverError : public errors::PassThrough {
  public:
    using errors::PassThrough::PassThrough;
};

// Quotes Windows-1252 text as UTF-8 between double quotes with the transcript's escapes.
std::string quote(std::string_view cp1252);

// Converts script text (UTF-8) to the application's text; a DriverError when
// Windows-1252 cannot hold it.
std::string toApp(std::string_view utf8);

} // namespace headless
