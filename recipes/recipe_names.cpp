/*
 * Builds a recipe's two file paths by plain concatenation of data path, name and extension, and
 * turns a recipe-list entry back into its recipe name.
 */
#include "recipes/recipe_names.h"

#include "platform/text.h"

namespace recipes {

std::string ingredientFile(std::string_view dataPath, std::string_view name) {
    return std::string(dataPath).append(name).append(IngredientExtension);
}

std::string instructionFile(std::string_view dataPath, std::string_view name) {
    return std::string(dataPath).append(name).append(InstructionExtension);
}

std::string recipeNameOfEntry(std::string_view entry) {
    const std::string_view trimmed = text::trim(entry);
    const std::size_t extension = IngredientExtension.size();
    // The last four characters are cut without checking them: "  Soup.rcp " trims to "Soup.rcp" (8
    // long) and gives "Soup"; ".rcp" alone gives empty.
    return trimmed.size() <= extension ? std::string()
                                       : std::string(trimmed.substr(0, trimmed.size() - extension));
}

} // namespace recipes
