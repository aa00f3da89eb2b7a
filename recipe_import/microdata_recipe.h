// A schema.org Recipe written into a page's elements as microdata (itemscope, itemtype,
// itemprop).
#pragma once

#include "recipe_import/imported_recipe.h"

#include <optional>

typedef struct GumboInternalNode GumboNode;

namespace recipe_import {

// The first element of the parsed page whose itemtype is a Recipe, read.
std::optional<ImportedRecipe> microdataRecipe(const GumboNode *root);

} // namespace recipe_import
