// The grouping rules shared by the printed and copied list: where a category starts,
// what is left of an item after its cut, and how entries pair into two-column rows.
#pragma once

#include "output/list_layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace output::detail {

// The text in front of the first degree sign within the first 31 characters; nothing
// when there is no degree sign there.
std::optional<std::string_view> categoryOf(std::string_view entry);

// The category a row's partner entry is checked by: all of its first 31 characters are
// looked at, so the text in front of the last degree sign there counts. An item that
// holds a degree sign of its own therefore never joins the row of the entry before it.
std::optional<std::string_view> partnerCategoryOf(std::string_view entry);

// The entry with surrounding spaces removed, less its first `cut` characters; empty when
// it is not longer than the cut.
std::string_view itemOf(std::string_view entry, std::size_t cut);

// Three spaces, the category, a space and hyphens up to `hyphensAndCategory` characters
// after the space before the category: 31 for one column, 63 for two.
std::string heading(std::string_view category, std::size_t hyphensAndCategory);

// "* " or two spaces, then the item padded or cut to 30 characters.
std::string cell(const ui::ListBox::Entry &entry, std::size_t cut);

constexpr std::size_t HeadingWidth1Col = 31;
constexpr std::size_t HeadingWidth2Col = 63;
inline const std::string OpeningLine2Col(33, ' ');

// Follows the list's categories entry by entry. newCategory(category) runs when an entry
// starts a category; entry(ticked, item) for every entry.
template <typename OnCategory, typename OnEntry>
void walkEntries(const ListEntries &entries, OnCategory newCategory, OnEntry entry) {
    std::string_view previous;
    std::size_t cut = 0;
    for (const auto &e : entries) {
        if (auto category = categoryOf(e.text); category && *category != previous) {
            previous = *category;
            cut = previous.size() + 2;
            newCategory(previous);
        }
        entry(e.ticked, itemOf(e.text, cut));
    }
}

// Pairs the list into rows of two cells of one category. An entry is paired with the
// next unless the next starts another category; a last entry stands alone, and so does
// an entry whose partner is the last entry with an equal cell. newCategory(category)
// runs when a row's first entry starts a category; row(text) for every row ("   ",
// the first cell, the second cell or nothing).
template <typename OnCategory, typename OnRow>
void walkRows(const ListEntries &entries, OnCategory newCategory, OnRow row) {
    std::string_view previous;
    std::size_t cut = 0;
    const std::size_t count = entries.size();
    std::size_t e = 0;
    while (e < count) {
        const auto &first = entries[e];
        if (auto category = categoryOf(first.text); category && *category != previous) {
            previous = *category;
            cut = previous.size() + 2;
            newCategory(previous);
        }
        const std::size_t f = e + 1 < count ? e + 1 : e;
        const auto partnerCategory = partnerCategoryOf(entries[f].text);
        const std::string firstCell = cell(first, cut);
        std::string text = "   " + firstCell;
        if (f == e) {
            // The last entry is its own partner: it stands alone and ends the list, also
            // when a degree sign in its item makes it look like another category.
            e = count;
        } else if (partnerCategory && *partnerCategory != previous) {
            e = f;
        } else {
            const std::string second = cell(entries[f], cut);
            if (f + 1 != count || second != firstCell) text += second;
            e = f + 1;
        }
        row(std::move(text));
    }
}

} // namespace output::detail
