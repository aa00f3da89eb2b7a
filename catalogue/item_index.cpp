#include "catalogue/item_index.h"

#include "catalogue/records.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace catalogue {

void ItemIndex::build(std::string_view categoryRecords, std::string_view itemRecords) {
    std::unordered_set<std::string_view> categories;
    categories.reserve(categoryRecords.size() / CategoryRecordLength);
    for (std::size_t at = 0; at + CategoryRecordLength <= categoryRecords.size();
         at += CategoryRecordLength)
        categories.insert(categoryRecords.substr(at, CategoryRecordLength));

    entries_.clear();
    entries_.reserve(itemRecords.size() / ItemRecordLength);
    std::unordered_set<std::string_view> seen;
    seen.reserve(itemRecords.size() / ItemRecordLength);
    for (std::size_t at = 0; at + ItemRecordLength <= itemRecords.size(); at += ItemRecordLength) {
        const auto record = itemRecords.substr(at, ItemRecordLength);
        if (!categories.count(categoryOf(record)) || !seen.insert(record).second) continue;
        const auto category = text::trim(categoryOf(record));
        const auto item = text::trim(itemOf(record));
        entries_.push_back({std::string(categoryOf(record)),
                            std::string(itemOf(record)),
                            std::string(category) + text::DegreeSign + ' ' + std::string(item),
                            {}});
    }
    // Sorted once here, so a search keeps this order and never sorts: by name, then by
    // category, as the sorted lists compare; equal-looking names by their bytes. The
    // names' sort keys, laid end to end, settle most comparisons with one memcmp.
    const auto fullLess = [](const Entry &a, const Entry &b) {
        if (int c = text::compareNoCase(text::trim(a.item), text::trim(b.item))) return c < 0;
        if (int c = text::compareNoCase(text::trim(a.category), text::trim(b.category)))
            return c < 0;
        return a.item != b.item ? a.item < b.item : a.category < b.category;
    };
    std::string keys;
    std::vector<std::size_t> keyStarts;
    keyStarts.reserve(entries_.size() + 1);
    for (const auto &e : entries_) {
        keyStarts.push_back(keys.size());
        keys += text::sortKey(text::trim(e.item));
    }
    keyStarts.push_back(keys.size());
    const auto key = [&](std::size_t k) {
        return std::string_view(keys).substr(keyStarts[k], keyStarts[k + 1] - keyStarts[k]);
    };
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (int c = key(a).compare(key(b))) return c < 0;
        return fullLess(entries_[a], entries_[b]);
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    for (const auto k : order)
        sorted.push_back(std::move(entries_[k]));
    entries_ = std::move(sorted);
    folded_.clear();
    starts_.clear();
    starts_.reserve(entries_.size() + 1);
    for (const auto &e : entries_) {
        starts_.push_back(folded_.size());
        const std::string name = text::foldForSearch(text::trim(e.item));
        folded_.insert(folded_.end(), name.begin(), name.end());
    }
    starts_.push_back(folded_.size());
    for (std::size_t k = 0; k < entries_.size(); ++k)
        entries_[k].folded = {folded_.data() + starts_[k], starts_[k + 1] - starts_[k]};
}

std::vector<const ItemIndex::Entry *> ItemIndex::find(std::string_view typed) const {
    const std::string wanted = text::foldForSearch(text::trimLeft(typed));
    std::vector<const Entry *> found;
    if (wanted.empty()) return found;
    std::vector<const Entry *> within;
    // Each hit in the names laid end to end belongs to the entry whose name it starts in;
    // a hit that runs on into the next name is none. After an entry's first hit, the
    // search goes on from the next name, so each entry is found once, at its first place.
    const std::string_view names(folded_.data(), folded_.size());
    std::size_t k = 0;
    std::size_t at = names.find(wanted);
    while (at != std::string_view::npos) {
        while (starts_[k + 1] <= at)
            ++k;
        if (at + wanted.size() > starts_[k + 1]) {
            at = names.find(wanted, at + 1);
            continue;
        }
        (at == starts_[k] ? found : within).push_back(&entries_[k]);
        at = names.find(wanted, starts_[k + 1]);
    }
    found.insert(found.end(), within.begin(), within.end());
    return found;
}

} // namespace catalogue
