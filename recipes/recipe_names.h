// The file rules of a recipe, for every part of the application that reads recipes (the
// recipe commands, printing and the clipboard, the web pages): a recipe NAME is the two
// files NAME.rcp (its ingredient list) and NAME.txt (its instructions) in the data
// folder, and the recipe list shows each recipe by its ".rcp" file name.
#pragma once

#include <string>
#include <string_view>

namespace recipes {

constexpr std::string_view IngredientExtension = ".rcp";
constexpr std::string_view InstructionExtension = ".txt";

// The ingredient file and the instruction file of recipe `name` in `dataPath` (which
// ends in "/").
std::string ingredientFile(std::string_view dataPath, std::string_view name);
std::string instructionFile(std::string_view dataPath, std::string_view name);

// The recipe name of an entry of the recipe list: the file name, trimmed, without its
// extension; empty for an entry that holds nothing but an extension.
std::string recipeNameOfEntry(std::string_view entry);

} // namespace recipes
