// Record layouts of the catalogue files and the names of those files.
#pragma once

#include "platform/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue {

constexpr std::size_t CategoryRecordLength = 30;
constexpr std::size_t ItemRecordLength = 60;

inline constexpr const char *CategoryFile = "category.lst";
inline constexpr const char *ItemFile = "std_item.lst";
inline constexpr const char *CategoryWorkFile = "category.tmp";
inline constexpr const char *ItemWorkFile = "std_item.tmp";
inline constexpr const char *CategoryNewFile = "category.new";
inline constexpr const char *ItemNewFile = "std_item.new";

// An item record: the 30-character category, then the 30-character item.
struct ItemRecord {
    std::string Category; // exactly 30 bytes
    std::string Item;     // exactly 30 bytes

    static ItemRecord make(std::string_view category, std::string_view item) {
        return {text::fixed30(category), text::fixed30(item)};
    }
    static ItemRecord parse(std::string_view record) {
        return {text::fixed30(record.substr(0, 30)),
                text::fixed30(record.size() > 30 ? record.substr(30) : std::string_view{})};
    }
    std::string bytes() const { return Category + Item; }
};

// A list file marks a ticked entry with a leading "*", so an entry of today's list must
// not begin with one of its own: a name or line whose text (after any spaces) would begin
// with "*" gets "_" in its place, as recipe names do.
inline std::string withoutTickMark(std::string_view name) {
    std::string r(name);
    const auto first = r.find_first_not_of(' ');
    if (first != std::string::npos && r[first] == '*') r[first] = '_';
    return r;
}

inline std::string_view categoryOf(std::string_view itemRecord) {
    return itemRecord.substr(0, 30);
}
inline std::string_view itemOf(std::string_view itemRecord) {
    return itemRecord.substr(30, 30);
}

} // namespace catalogue
