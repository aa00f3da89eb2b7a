// Every shown line item of the catalogue, folded once for searching by name: the find
// box filters it on each keystroke without reading the files again.
//
// The index keeps one copy of the item records and, per shown record, its record number
// and its folded name in one buffer: a few bytes an entry beside the records themselves.
// The shown text is made when it is asked for. Given the files again after a change, it
// compares the new records with its copy and changes only the entries of the records
// that differ, so a catalogue command costs what it changed, not a whole new index.
#pragma once

#include "catalogue/records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class ItemIndex {
  public:
    // An entry, by its place in the index's alphabetical order. Valid until the index is
    // built again.
    using Entry = std::uint32_t;

    // From the bytes of category.lst and std_item.lst (a partial last record is left
    // out). Only items whose category is a category record are taken (orphans are never
    // shown); an item stored twice under the same category is taken once. Built before,
    // the index gives exactly what a new one would, changing only what differs.
    void build(std::string categoryRecords, std::string itemRecords);

    // The entries whose item name contains `typed`, ignoring case and accents: the names
    // that begin with it first, then the others, each part in alphabetical order of the
    // name, then of the category. Leading spaces of `typed` are ignored; nothing typed
    // finds nothing.
    std::vector<Entry> find(std::string_view typed) const;

    // The stored 30-character fields of an entry's record.
    std::string_view category(Entry e) const { return categoryOf(record(e)); }
    std::string_view item(Entry e) const { return itemOf(record(e)); }
    // As today's list shows it: "Category° Item", no padding.
    std::string text(Entry e) const;
    // The item's name, trimmed and folded for searching.
    std::string_view folded(Entry e) const {
        return std::string_view(folded_).substr(starts_[e], starts_[e + 1] - starts_[e]);
    }

    // The number of entries (an item stored twice counts once).
    std::size_t size() const { return distinct_; }
    // Calls f(Entry) for every entry, in alphabetical order.
    template <class F> void forEach(F &&f) const {
        for (Entry e = 0; e < entries_.size(); ++e)
            if (!(entries_[e] & Repeat)) f(e);
    }

  private:
    friend struct ItemIndexBuilder;
    friend class ItemIndexWriter;

    // An entry's word in entries_: its record number, with this bit set when the record
    // repeats the entry before it (the same bytes stored again). A repeat is never shown
    // and has no folded name, so no search finds it; it is kept so that taking the first
    // of the records away leaves the other shown.
    static constexpr std::uint32_t Repeat = 0x80000000u;

    std::string_view record(Entry e) const {
        return std::string_view(records_).substr(
            std::size_t{entries_[e] & ~Repeat} * ItemRecordLength, ItemRecordLength);
    }

    std::string categories_; // the category records last given
    // The offsets of the distinct category records in categories_, in byte order.
    std::vector<std::uint32_t> shownCategories_;
    std::string records_; // the item records last given
    // The shown records (repeats included), by item name, category name, then bytes,
    // then record number.
    std::vector<std::uint32_t> entries_;
    // The entries' folded names one after the other: entry k's is
    // folded_[starts_[k], starts_[k + 1]). One search runs over all of them at once.
    std::string folded_;
    std::vector<std::uint32_t> starts_{0};
    std::size_t distinct_ = 0;
};

} // namespace catalogue
