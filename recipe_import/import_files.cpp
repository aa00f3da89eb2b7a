/*
 * Builds the text of the two files an imported recipe is saved as, and writes both of them.
 * numberedSteps and timesLine format parts of the recipe: the steps for the instructions box, and
 * the times for the .txt file. ingredientFileContent lists the kept catalogue entries, one per
 * line, without repeats. instructionFileContent joins the ingredient lines, the edited steps and
 * an about block, with blank lines between them. saveImportedRecipe gives both paths and contents
 * to files::writeAtomicBatch and returns them, so the caller can undo the save.
 */
#include "recipe_import/import_files.h"

#include "platform/text.h"
#include "recipes/recipe_names.h"
#include "recipes/recipes.h"

#include <unordered_set>

namespace recipe_import {

namespace {

// Text as a box holds it: CR LF line ends.
std::string crlfLines(std::string_view s) {
    // Lone CR, CR LF and lone LF each become one CR LF; "a\r\nb\nc" becomes "a\r\nb\r\nc".
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += text::CrLf;
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (s[i] == '\n') {
            out += text::CrLf;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

// Headings take no number, so steps after a heading keep counting on: heading, step, step gives
// "Sauce", "1. ...", "2. ...".
std::string numberedSteps(const std::vector<Instruction> &instructions) {
    std::string out;
    int number = 0;
    for (const auto &step : instructions) {
        if (!out.empty()) out += std::string(text::CrLf) + text::CrLf;
        if (step.heading) {
            out += step.text;
        } else {
            out += text::number(++number) + ". " + step.text;
        }
    }
    return out;
}

std::string timesLine(const ImportedRecipe &recipe) {
    std::string line;
    auto add = [&](const char *label, const std::string &time) {
        if (time.empty()) return;
        // The first label present is capitalised by subtracting 32 from its lowercase first
        // letter. With no prep time, the line starts "Cook".
        line += line.empty() ? std::string(1, static_cast<char>(label[0] - 32)) + (label + 1)
                             : std::string(", ") + label;
        line += ' ' + time;
    };
    add("prep", recipe.prepTime);
    add("cook", recipe.cookTime);
    add("total", recipe.totalTime);
    return line;
}

std::string ingredientFileContent(const std::vector<std::string> &entries) {
    std::string content;
    std::unordered_set<std::string> written;
    for (const auto &e : entries) {
        const std::string entry(text::trim(e));
        // Entries are trimmed before comparing, so " salt" and "salt" count as one; the comparison
        // is case-sensitive.
        if (entry.empty() || !written.insert(entry).second) continue;
        content += entry + text::CrLf;
    }
    return content;
}

std::string instructionFileContent(const ImportedRecipe &recipe, const std::string &steps,
                                   const std::string &source) {
    const std::string crlf = text::CrLf;
    std::string content;
    for (const auto &line : recipe.ingredients)
        content += line + crlf;
    // The edited steps are brought to CR LF line ends and trimmed; blank steps add no section.
    const std::string body(text::trim(crlfLines(steps)));
    if (!body.empty()) content += crlf + body + crlf;
    std::string about;
    if (!recipe.yield.empty()) about += "Yield: " + recipe.yield + crlf;
    if (const auto times = timesLine(recipe); !times.empty()) about += times + crlf;
    if (!source.empty()) about += "Source: " + source + crlf;
    // The yield, times and source block follows a blank line, and only when at least one of its
    // parts has text.
    if (!about.empty()) content += crlf + about;
    return content;
}

SavedRecipe saveImportedRecipe(const std::string &dataPath, const std::string &name,
                               std::string ingredients, std::string instructions) {
    SavedRecipe saved{name,
                      {{recipes::ingredientFile(dataPath, name), std::move(ingredients)},
                       {recipes::instructionFile(dataPath, name), std::move(instructions)}}};
    // If this throws, nothing is returned, so the caller records no save.
    files::writeAtomicBatch(saved.files);
    return saved;
}

} // namespace recipe_import
