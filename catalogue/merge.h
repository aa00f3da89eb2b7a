// The rules that combine and thin out whole catalogue files, as pure functions over the
// record bytes, so that they are tested without files and run in one hashed pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue {

// The records of `source` to append to `target` so that the target holds each record
// once: a source record is new when no target record and no record appended before it
// has the same bytes (all fields, case and trailing spaces included). New records keep
// the source's order; the target's own records never move.
std::string newRecords(std::string_view target, std::string_view source, std::size_t recordLength);

// The item records that a purge keeps: those whose category, with surrounding spaces
// removed, names a category record (compared the same way) and whose item name is not
// blank. They come grouped by category in the order of the category records, and within
// a category in their former order. A name that several category records share takes
// its items once.
std::string filedItems(std::string_view items, std::string_view categories);

} // namespace catalogue
