#include "catalogue/item_index.h"

#include "catalogue/records.h"
#include "platform/text.h"

namespace catalogue {

std::string ItemIndex::text(Entry e) const {
    const auto categoryName = text::trim(category(e));
    const auto itemName = text::trim(item(e));
    std::string shown;
    shown.reserve(categoryName.size() + 2 + itemName.size());
    shown += categoryName;
    shown += text::DegreeSign;
    shown += ' ';
    shown += itemName;
    return shown;
}

std::vector<ItemIndex::Entry> ItemIndex::find(std::string_view typed) const {
    const std::string wanted = text::foldForSearch(text::trimLeft(typed));
    std::vector<Entry> found;
    if (wanted.empty()) return found;
    std::vector<Entry> within;
    // Each hit in the names laid end to end belongs to the entry whose name it starts in;
    // a hit that runs on into the next name is none. After an entry's first hit, the
    // search goes on from the next name, so each entry is found once, at its first place.
    // A repeated record has no name, so it is never hit.
    const std::string_view names(folded_);
    Entry k = 0;
    std::size_t at = names.find(wanted);
    while (at != std::string_view::npos) {
        while (starts_[k + 1] <= at)
            ++k;
        if (at + wanted.size() > starts_[k + 1]) {
            at = names.find(wanted, at + 1);
            continue;
        }
        (at == starts_[k] ? found : within).push_back(k);
        at = names.find(wanted, starts_[k + 1]);
    }
    found.insert(found.end(), within.begin(), within.end());
    return found;
}

} // namespace catalogue
