// A schema.org Recipe in a page's JSON-LD data.
#pragma once

#include "recipe_import/imported_recipe.h"

#include <optional>
#include <string_view>

namespace recipe_import {

// The recipe in the text of one <script type="application/ld+json"> (UTF-8): the data
// itself, an array of them, or a "@graph", at any depth. Nothing when the text is not
// JSON or holds no Recipe. Raw line breaks inside strings, which pages hold, are read.
std::optional<ImportedRecipe> jsonLdRecipe(std::string_view scriptText);

} // namespace recipe_import
