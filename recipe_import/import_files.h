// What an imported recipe becomes on disk: NAME.rcp with the kept ingredients as today's
// list would hold them, NAME.txt with the page's ingredient lines, the steps and where
// the recipe came from.
#pragma once

#include "platform/files.h"
#include "recipe_import/imported_recipe.h"

#include <string>
#include <vector>

namespace recipe_import {

// The steps as the instructions box shows them: numbered, one paragraph each; a section's
// name stands unnumbered above its steps.
std::string numberedSteps(const std::vector<Instruction> &instructions);

// "Prep 15 min, cook 1 hr 30 min, total 1 hr 45 min"; empty when the page gives no time.
std::string timesLine(const ImportedRecipe &recipe);

// NAME.rcp: each entry once, in the order given, CR LF after each.
std::string ingredientFileContent(const std::vector<std::string> &entries);

// NAME.txt: the ingredient lines, a blank line, the steps as edited, then the yield,
// the times and the source address.
std::string instructionFileContent(const ImportedRecipe &recipe, const std::string &steps,
                                   const std::string &source);

// Everything one save wrote, so it can be taken back.
struct SavedRecipe {
    std::string name;
    std::vector<files::FileContent> files; // path and the content written there
};

// Writes both files of the recipe `name` in `dataPath` together, each atomically.
// Throws files::FileError, leaving both as they were, when they cannot be written.
SavedRecipe saveImportedRecipe(const std::string &dataPath, const std::string &name,
                               std::string ingredients, std::string instructions);

} // namespace recipe_import
