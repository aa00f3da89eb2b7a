// The plain-text exchange format of the whole catalogue: a category line is "[!]"
// followed by the name; every other non-blank line is an item of the category above it.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

inline constexpr const char *CategoryMarker = "[!]";
inline constexpr const char *ExportFile = "export.txt";
inline constexpr const char *ImportFile = "import.txt";

// The export text of a catalogue given as the bytes of category.lst and std_item.lst:
// per category record, in file order, its line and then the items filed under exactly
// that 30-character name, in file order; names trimmed; CR LF after every line.
std::string exportText(std::string_view categories, std::string_view items);

// What an import file holds, as the record bytes of category.new and std_item.new.
struct ImportedCatalogue {
    std::string categories;
    std::string items;
};

// Reads an import file leniently: lines are trimmed of spaces, blank lines are skipped,
// names are cut to 30 characters, and item lines before the first category line or
// under a category line of blank name are left out, having no category to be filed under.
ImportedCatalogue parseImport(std::string_view content);

} // namespace exchange
