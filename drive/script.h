// Reading a driver script: lines of words, where a word may be a quoted text.
#pragma once

#include <string>
#include <vector>

namespace drive {

struct Word {
    std::string text; // UTF-8, escapes resolved
    bool quoted = false;
};

// Splits one script line; throws headless::DriverError on a malformed quote.
std::vector<Word> splitWords(const std::string &line);

} // namespace drive
