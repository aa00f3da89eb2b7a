// Reads the recipe a web page carries: its JSON-LD data first, schema.org microdata
// where the page has none.
#pragma once

#include "recipe_import/imported_recipe.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace recipe_import {

// A page that gives no recipe, with the message the user sees.
class PageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

constexpr const char *NoRecipeMessage = "No recipe found on this page.";

// Whether the bytes look like an HTML document at all (and not, say, a picture or a
// text file): its first character that is not white space opens a tag.
bool looksLikeHtml(std::string_view bytes);

// The recipe of a page's bytes (UTF-8, or Windows-1252 where they are not UTF-8).
// Throws PageError with NoRecipeMessage when the page holds none.
ImportedRecipe readRecipePage(std::string_view page);

} // namespace recipe_import
