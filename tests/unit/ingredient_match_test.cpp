// Ingredient lines cleaned of their quantities and matched to catalogue items.
#include "catalogue/item_index.h"
#include "catalogue/records.h"
#include "exchange/exchange_format.h"
#include "platform/files.h"
#include "recipe_import/ingredient_matcher.h"

#include <gtest/gtest.h>

using namespace recipe_import;

namespace {

// An index over categories and their items, each given as {category, {items...}}.
catalogue::ItemIndex
indexOf(const std::vector<std::pair<std::string, std::vector<std::string>>> &catalogue) {
    // Categories are joined as fixed 30-byte fields and items as the bytes of their records, the
    // two strings build takes.
    std::string categories, items;
    for (const auto &[category, names] : catalogue) {
        categories += text::fixed30(category);
        for (const auto &n : names)
            items += catalogue::ItemRecord::make(category, n).bytes();
    }
    catalogue::ItemIndex index;
    index.build(categories, items);
    return index;
}

// Cleans one line, matches it as a batch of one and takes the first result; the result is the
// item's text, the category then the item name joined by a separator byte, or empty when nothing
// matched.
std::string matched(const catalogue::ItemIndex &index, const std::string &line) {
    const auto e = matchIngredients(index, {cleanIngredient(line)}).front();
    return e ? index.text(*e) : "";
}

} // namespace

// Cleaning drops leading amounts, including fractions, ranges, words like "a pinch of" and units
// written with or without a space. It also drops notes in brackets, anything after a comma or
// semicolon, and "to taste" endings; a line that is only a number is kept.
TEST(IngredientMatch, CleaningTakesQuantitiesUnitsAndNotesAway) {
    const std::pair<const char *, const char *> cases[] = {
        {"2 1/2 cups all-purpose flour, sifted", "all-purpose flour"},
        {"\xBD cup butter (softened)", "butter"},
        {"1\xBD cups milk", "milk"},
        {"200 g dark chocolate", "dark chocolate"},
        {"200g dark chocolate", "dark chocolate"},
        {"1 (14 oz) can diced tomatoes", "diced tomatoes"},
        {"a pinch of saffron", "saffron"},
        {"2-3 tbsp. olive oil", "olive oil"},
        {"2 to 3 large eggs", "eggs"},
        {"Salt to taste", "Salt"},
        {"Pepper, or to taste", "Pepper"},
        {"Pepper or to taste", "Pepper"}, // two endings that overlap
        {"6 cloves", "cloves"},
        {"Parsley [for garnish]; chopped", "Parsley"},
        {"3", "3"},
        {"", ""},
    };
    for (const auto &[line, name] : cases)
        EXPECT_EQ(cleanIngredient(line), name) << line;
}

// An exact name beats longer ones ("Salt" over "Sea Salt"); otherwise the longest item whose words
// all appear wins ("all-purpose flour" gives All-Purpose Flour rather than Flour). Matching
// ignores case, plurals and accents, and "buttermilk" matches nothing because only whole words
// count.
TEST(IngredientMatch, ExactNameFirstThenTheLongestWhoseWordsAllAppear) {
    const auto index = indexOf({{"Baking", {"Flour", "Sugar", "Brown Sugar", "All-Purpose Flour"}},
                                {"Dairy",
                                 {"Egg", "Butter",
                                  "Cr\xE8me fra\xEE"
                                  "che",
                                  "Milk"}},
                                {"Produce", {"Tomatoes", "Cherry Tomatoes", "Berries"}},
                                {"Spices", {"Salt", "Sea Salt"}}});
    const std::pair<const char *, const char *> cases[] = {
        {"2 1/2 cups all-purpose flour, sifted", "Baking\xB0 All-Purpose Flour"},
        {"1 cup self-raising flour", "Baking\xB0 Flour"},
        {"1 cup packed brown sugar", "Baking\xB0 Brown Sugar"},
        {"3 EGGS", "Dairy\xB0 Egg"}, // case and plural
        {"2 tbsp creme fraiche", "Dairy\xB0 Cr\xE8me fra\xEE"
                                 "che"}, // accents
        {"1 cup cherry tomato, halved", "Produce\xB0 Cherry Tomatoes"},
        {"1 berry", "Produce\xB0 Berries"},
        {"Salt", "Spices\xB0 Salt"},
        {"a pinch of sea salt", "Spices\xB0 Sea Salt"},
        {"a pinch of saffron", ""},
        {"1 cup buttermilk", ""}, // a word, not part of one
    };
    for (const auto &[line, item] : cases)
        EXPECT_EQ(matched(index, line), item) << line;
}

TEST(IngredientMatch, CommonIngredientsFindTheDeliveredCatalogue) {
    // parseImport reads the catalogue list delivered with the program, and its categories and
    // items go to build just as indexOf's strings do.
    const auto list = exchange::parseImport(files::readAll(GROCELLA_CATALOGUE_LIST));
    catalogue::ItemIndex index;
    index.build(list.categories, list.items);
    const char *lines[] = {"2 cups all-purpose flour",
                           "1 cup sugar",
                           "3 large eggs",
                           "1/2 cup butter, melted",
                           "1 cup milk",
                           "1 tsp salt",
                           "2 cloves garlic, minced",
                           "1 onion, diced",
                           "1 lb ground beef",
                           "2 tbsp olive oil",
                           "1 (14 oz) can diced tomatoes",
                           "8 corn tortillas",
                           "1 cup shredded cheddar cheese",
                           "2 carrots, peeled",
                           "1 tsp baking soda"};
    // The catalogue has no plain "Sugar", "Milk" or "Onion": those lines stay special.
    std::vector<std::string> unmatched;
    // Collects every unmatched line, so one failure shows all the misses at once rather than only
    // the first.
    for (const char *line : lines)
        if (matched(index, line).empty()) unmatched.push_back(line);
    EXPECT_EQ(unmatched, (std::vector<std::string>{"1 cup sugar", "1 cup milk", "1 onion, diced"}));
}
