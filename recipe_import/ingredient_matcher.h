// Turns the ingredient lines of a page into this household's catalogue items: the line
// is cleaned of its quantity, unit and notes, then compared with the item names ignoring
// case, accents and plural endings.
#pragma once

#include "catalogue/item_index.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace recipe_import {

// The name an ingredient line is about: "2 1/2 cups all-purpose flour, sifted" ->
// "all-purpose flour"; "1 (14 oz) can tomatoes" -> "tomatoes"; "a pinch of salt" ->
// "salt". Quantities, units, parenthesised notes and what follows a comma go.
std::string cleanIngredient(std::string_view line);

// A word as matching compares it: folded (no case, no accents) and singular.
std::string matchWord(std::string_view word);

class IngredientMatcher {
  public:
    // Over the entries of the find box's index, which must outlive the matcher.
    explicit IngredientMatcher(const catalogue::ItemIndex &index);

    // The catalogue item a cleaned ingredient name matches: an item of exactly that
    // name first, else the item whose words all appear in it, the longest such first.
    // Nothing when none does.
    const catalogue::ItemIndex::Entry *match(std::string_view cleanedName) const;

  private:
    struct Item {
        const catalogue::ItemIndex::Entry *entry;
        std::vector<std::string> words; // matchWords of its name
        std::size_t length;             // letters of those words, for "the longest"
    };
    std::vector<Item> items_; // in the index's order
    std::unordered_map<std::string, std::size_t> byName_;                   // joined words
    // Items by their first word: an item whose words all appear in a name has its first
    // word there, so only those items are looked at.
    std::unordered_map<std::string, std::vector<std::size_t>> byFirstWord_;
};

} // namespace recipe_import
