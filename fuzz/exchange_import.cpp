// The import format, and the export of what an import made: whole records come out,
// every item is filed under a category of the same import, and exporting the imported
// catalogue then importing it again gives the same categories.
#include "catalogue/records.h"
#include "exchange/exchange_format.h"
#include "fuzz/support.h"
#include "platform/text.h"

#include <unordered_set>

namespace {

std::vector<std::string_view> trimmedNames(std::string_view categories) {
    std::vector<std::string_view> r;
    for (std::size_t i = 0; i + 30 <= categories.size(); i += 30)
        r.push_back(text::trim(categories.substr(i, 30)));
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view content(reinterpret_cast<const char *>(data), size);
    auto imported = exchange::parseImport(content);
    fuzz::check(imported.categories.size() % catalogue::CategoryRecordLength == 0,
                "categories are whole records");
    fuzz::check(imported.items.size() % catalogue::ItemRecordLength == 0,
                "items are whole records");

    std::unordered_set<std::string_view> categories;
    for (std::size_t i = 0; i < imported.categories.size(); i += 30) {
        auto name = std::string_view(imported.categories).substr(i, 30);
        fuzz::check(!text::isBlank(name), "no category is blank");
        categories.insert(name);
    }
    for (std::size_t i = 0; i < imported.items.size(); i += catalogue::ItemRecordLength) {
        auto record = std::string_view(imported.items).substr(i, catalogue::ItemRecordLength);
        fuzz::check(categories.count(catalogue::categoryOf(record)) == 1,
                    "an item is filed under an imported category");
        fuzz::check(!text::isBlank(catalogue::itemOf(record)), "an item has a name");
    }

    auto again = exchange::parseImport(exchange::exportText(imported.categories, imported.items));
    fuzz::check(trimmedNames(again.categories) == trimmedNames(imported.categories),
                "an exported import imports the same categories");
    return 0;
}
