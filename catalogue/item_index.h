// Every shown line item of the catalogue, folded once for searching by name: the find
// box filters it on each keystroke without reading the files again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class ItemIndex {
  public:
    struct Entry {
        std::string category; // the stored 30-character fields
        std::string item;
        std::string text;        // as today's list shows it: "Category° Item", no padding
        std::string_view folded; // the item's name, trimmed and folded (held by the index)
    };

    ItemIndex() = default;
    // The entries' folded names point into the index: it moves, it is not copied.
    ItemIndex(const ItemIndex &) = delete;
    ItemIndex &operator=(const ItemIndex &) = delete;
    ItemIndex(ItemIndex &&) = default;
    ItemIndex &operator=(ItemIndex &&) = default;

    // From the bytes of category.lst and std_item.lst. Only items whose category is a
    // category record are taken (orphans are never shown); an item stored twice under
    // the same category is taken once.
    void build(std::string_view categoryRecords, std::string_view itemRecords);

    // The entries whose item name contains `typed`, ignoring case and accents: the names
    // that begin with it first, then the others, each part in alphabetical order of the
    // name, then of the category. Leading spaces of `typed` are ignored; nothing typed
    // finds nothing.
    std::vector<const Entry *> find(std::string_view typed) const;

    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry> &entries() const { return entries_; }

  private:
    std::vector<Entry> entries_; // in alphabetical order
    // The items' names, trimmed and folded, one after the other in the order of entries_:
    // entry k's name is folded_[starts_[k], starts_[k + 1]). One search runs over all of
    // them at once instead of over each name apart.
    std::vector<char> folded_; // a vector, so a move keeps the entries' views valid
    std::vector<std::size_t> starts_;
};

} // namespace catalogue
