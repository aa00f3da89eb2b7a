// Catalogue file contents built from readable names, for the unit tests.
#pragma once

#include "catalogue/records.h"
#include "platform/text.h"

#include <string>
#include <utility>
#include <vector>

namespace fixtures {

inline std::string items(const std::vector<std::pair<std::string, std::string>> &pairs) {
    std::string out;
    for (const auto &[c, i] : pairs)
        out += catalogue::ItemRecord::make(c, i).bytes();
    return out;
}

inline std::string categories(const std::vector<std::string> &names) {
    std::string out;
    for (const auto &n : names)
        out += text::fixed30(n);
    return out;
}

} // namespace fixtures
