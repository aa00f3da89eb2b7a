#include "exchange/exchange_format.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace exchange {

using catalogue::CategoryRecordLength;
using catalogue::ItemRecordLength;

std::string exportText(std::string_view categories, std::string_view items) {
    // Items grouped by their exact category field, each group in file order.
    std::unordered_map<std::string_view, std::vector<std::string_view>> itemsOf;
    const std::size_t itemCount = items.size() / ItemRecordLength;
    for (std::size_t i = 0; i < itemCount; ++i) {
        auto record = items.substr(i * ItemRecordLength, ItemRecordLength);
        itemsOf[catalogue::categoryOf(record)].push_back(text::trim(catalogue::itemOf(record)));
    }
    std::string out;
    const std::size_t categoryCount = categories.size() / CategoryRecordLength;
    for (std::size_t c = 0; c < categoryCount; ++c) {
        auto name = categories.substr(c * CategoryRecordLength, CategoryRecordLength);
        out += CategoryMarker;
        out += text::trim(name);
        out += text::CrLf;
        auto it = itemsOf.find(name);
        if (it == itemsOf.end()) continue;
        for (auto item : it->second) {
            out += item;
            out += text::CrLf;
        }
    }
    return out;
}

ImportedCatalogue parseImport(std::string_view content) {
    ImportedCatalogue result;
    std::optional<std::string> category;
    for (const auto &rawLine : files::splitLines(content)) {
        auto line = text::trim(rawLine);
        if (line.empty()) continue;
        if (line.starts_with(CategoryMarker)) {
            // A blank name would be a category that no command can select or delete;
            // its items are left out like those before the first category line. The
            // name is tested as stored: one whose first 30 characters are spaces is blank.
            auto name = text::fixed30(catalogue::withoutTickMark(line.substr(3)));
            if (text::isBlank(name)) {
                category.reset();
                continue;
            }
            category = std::move(name);
            result.categories += *category;
        } else if (category) {
            result.items += *category;
            result.items += text::fixed30(catalogue::withoutTickMark(line));
        }
    }
    return result;
}

} // namespace exchange
