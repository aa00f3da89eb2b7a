// The recipe page reader: any bytes either give a recipe or "No recipe found on this
// page.", never a crash, and what a recipe gives is clean text: no line breaks inside a
// line, no blank lines, and ingredient names no longer than their lines. The cleaned
// names then go through the matcher and the recipe's files are built from the result.
#include "catalogue/item_index.h"
#include "fuzz/support.h"
#include "platform/text.h"
#include "recipe_import/import_files.h"
#include "recipe_import/ingredient_matcher.h"
#include "recipe_import/page_reader.h"

namespace {

bool isCleanLine(const std::string &s) {
    return s.find_first_of("\r\n") == std::string::npos;
}

const catalogue::ItemIndex &smallCatalogue() {
    static const catalogue::ItemIndex index = [] {
        catalogue::ItemIndex i;
        const std::string categories = text::fixed30("Baking") + text::fixed30("Dairy");
        const std::string items = text::fixed30("Baking") + text::fixed30("All-Purpose Flour") +
                                  text::fixed30("Dairy") + text::fixed30("Eggs") +
                                  text::fixed30("Dairy") +
                                  text::fixed30("Cr\xE8me fra\xEE"
                                                "che");
        i.build(categories, items);
        return i;
    }();
    return index;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char *>(data), size);
    recipe_import::ImportedRecipe recipe;
    try {
        recipe = recipe_import::readRecipePage(page);
    } catch (const recipe_import::PageError &e) {
        fuzz::check(std::string_view(e.what()) == recipe_import::NoRecipeMessage,
                    "a page without a recipe says so");
        return 0;
    }
    fuzz::check(!recipe.ingredients.empty() || !recipe.instructions.empty(),
                "a recipe has ingredients or steps");
    fuzz::check(isCleanLine(recipe.name) && isCleanLine(recipe.yield), "one-line texts");
    std::vector<std::string> names;
    for (const auto &line : recipe.ingredients) {
        fuzz::check(!text::isBlank(line) && isCleanLine(line), "an ingredient is one line");
        names.push_back(recipe_import::cleanIngredient(line));
        fuzz::check(names.back().size() <= line.size(), "cleaning only takes away");
    }
    const auto items = recipe_import::matchIngredients(smallCatalogue(), names);
    fuzz::check(items.size() == names.size(), "an answer for every line");
    for (const auto &step : recipe.instructions)
        fuzz::check(!text::isBlank(step.text) && isCleanLine(step.text), "a step is one line");
    const std::string steps = recipe_import::numberedSteps(recipe.instructions);
    recipe_import::instructionFileContent(recipe, steps, "https://example.invalid/");
    return 0;
}
