// Turning a typed name into a recipe name, the order File1 shows recipe files in, and a
// recipe's files and its name in File1, which every reader of recipes shares.
#include "recipes/recipes.h"

#include <gtest/gtest.h>

namespace {

// Each case gives the typed text, what NoIllegals leaves in its argument (it trims the string
// passed by reference), and what it returns. For example " *Stew* " is trimmed to "*Stew*" and
// returns "_Stew_". Colon, slash, question mark, backslash, bar, angle brackets and quote each
// become '-', while brackets, commas and dots pass through. All-space input trims to empty.
TEST(NoIllegals, TrimsAndReplacesWhatFileNamesMayNotHold) {
    struct Case {
        std::string typed, trimmed, result;
    };
    const Case cases[] = {
        {"Soup: a/b?", "Soup: a/b?", "Soup- a-b-"},
        {" *Stew* ", "*Stew*", "_Stew_"},
        {"a\\b|c<d>e\"f", "a\\b|c<d>e\"f", "a-b-c-d-e-f"},
        {"Main Dish - [Lasagne], v.2", "Main Dish - [Lasagne], v.2", "Main Dish - [Lasagne], v.2"},
        {"Cr\xE8me br\xFBl\xE9"
         "e",
         "Cr\xE8me br\xFBl\xE9"
         "e",
         "Cr\xE8me br\xFBl\xE9"
         "e"},
        {"   ", "", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        std::string typed = c.typed;
        EXPECT_EQ(recipes::NoIllegals(typed), c.result) << c.typed;
        EXPECT_EQ(typed, c.trimmed) << c.typed;
    }
}

TEST(RecipeFileNames, OnlyExactRcpFilesWithoutRegardToCaseThenExact) {
    const std::vector<std::string> listing = {
        "pie.rcp",  "Pie.txt", "Apple.rcp", "My Shopping List.gcl", "Pie.rcp", "apple cake.rcp",
        "Loud.RCP", ".rcp",    "banana.rcp"};
    const std::vector<std::string> expected = {"apple cake.rcp", "Apple.rcp", "banana.rcp",
                                               "Pie.rcp", "pie.rcp"};
    EXPECT_EQ(recipes::recipeFileNames(listing), expected);
}

// Both file helpers append the name and extension to a folder that already ends in a slash.
// recipeNameOfEntry strips surrounding spaces and the final ".rcp", so "a.b.rcp" keeps its inner
// dot, and "rcp", ".rcp" and "" all give an empty name.
TEST(RecipeNames, TheTwoFilesAndTheNameOfAListEntry) {
    EXPECT_EQ(recipes::ingredientFile("/data/", "Pie"), "/data/Pie.rcp");
    EXPECT_EQ(recipes::instructionFile("/data/", "Pie"), "/data/Pie.txt");
    const std::pair<const char *, const char *> entries[] = {
        {"Pie.rcp", "Pie"},   {"  Main Dish - Stew.rcp ", "Main Dish - Stew"},
        {"a.b.rcp", "a.b"},   {".rcp", ""},
        {"rcp", ""},          {"", ""},
    };
    for (const auto &[entry, name] : entries) EXPECT_EQ(recipes::recipeNameOfEntry(entry), name) << entry;
}

} // namespace
