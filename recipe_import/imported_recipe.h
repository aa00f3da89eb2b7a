// A recipe as a web page gives it, in the application's Windows-1252 text.
#pragma once

#include <string>
#include <vector>

namespace recipe_import {

struct Instruction {
    std::string text;
    bool heading = false; // a section's name, above the steps it holds
};

struct ImportedRecipe {
    std::string name;
    std::vector<std::string> ingredients; // each line as the page gives it
    std::vector<Instruction> instructions;
    std::string yield;
    // Readable durations ("1 hr 30 min"), empty when the page gives none.
    std::string prepTime, cookTime, totalTime;
    // The page's own web address, as it gives it (so a saved page still names its site).
    std::string address;
};

} // namespace recipe_import
