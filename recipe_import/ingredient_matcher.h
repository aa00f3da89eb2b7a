// Turns the ingredient lines of a page into this household's catalogue items: the line
// is cleaned of its quantity, unit and notes, then compared with the item names ignoring
// case, accents and plural endings.
#pragma once

#include "catalogue/item_index.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recipe_import {

// The name an ingredient line is about: "2 1/2 cups all-purpose flour, sifted" ->
// "all-purpose flour"; "1 (14 oz) can tomatoes" -> "tomatoes"; "a pinch of salt" ->
// "salt". Quantities, units, parenthesised notes and what follows a comma go.
std::string cleanIngredient(std::string_view line);

// A word as matching compares it: folded (no case, no accents) and singular.
std::string matchWord(std::string_view word);

// The catalogue item each cleaned ingredient name matches, in the order given: an item of
// exactly that name first, else the item whose words all appear in the name, the longest
// such first (the first in the index's order among equals); nothing where none does.
// One pass over the catalogue serves every name.
std::vector<std::optional<catalogue::ItemIndex::Entry>>
matchIngredients(const catalogue::ItemIndex &index, const std::vector<std::string> &cleanedNames);

} // namespace recipe_import
