// Reading recipes from web pages: the fixture pages in the shapes sites use, the texts
// inside them and the durations.
#include "platform/files.h"
#include "recipe_import/durations.h"
#include "recipe_import/page_reader.h"
#include "recipe_import/page_text.h"

#include <gtest/gtest.h>

using namespace recipe_import;

namespace {

// The file name is appended straight to the GROCELLA_RECIPE_PAGES path, so that path must end with
// a separator.
std::string page(const std::string &name) {
    return files::readAll(std::string(GROCELLA_RECIPE_PAGES) + name);
}

// Flattens steps into strings, with "# " before each heading, so that headings and the steps under
// them compare in one vector in page order.
std::vector<std::string> texts(const std::vector<Instruction> &steps) {
    std::vector<std::string> r;
    for (const auto &s : steps)
        r.push_back((s.heading ? "# " : "") + s.text);
    return r;
}

} // namespace

// Times come back readable rather than as written: the cook and total times carry minutes into
// hours. The address is taken from the recipe data.
TEST(RecipePage, GraphWithStepsYieldAndTimes) {
    const auto r = readRecipePage(page("graph.html"));
    EXPECT_EQ(r.name, "Lemon Drizzle Loaf & Glaze");
    EXPECT_EQ(r.ingredients,
              (std::vector<std::string>{"2 1/2 cups all-purpose flour, sifted", "1 cup sugar",
                                        "3 large eggs", "2 lemons, zested and juiced",
                                        "\xBD cup butter (softened)", "a pinch of saffron"}));
    EXPECT_EQ(
        texts(r.instructions),
        (std::vector<std::string>{"Heat the oven to 180\xB0"
                                  "C and line a loaf tin.",
                                  "Beat the butter and sugar, then add the eggs one at a time.",
                                  "Fold in the flour and zest; bake for 90 minutes."}));
    EXPECT_EQ(r.yield, "1 loaf (8 slices)");
    EXPECT_EQ(r.prepTime, "15 min");
    EXPECT_EQ(r.cookTime, "1 hr 30 min");
    EXPECT_EQ(r.totalTime, "1 hr 45 min");
    EXPECT_EQ(r.address, "https://kitchen.example/lemon-loaf/");
}

// The yield is expected as the bare text "6", and only one time, the cook time, is checked.
TEST(RecipePage, ArrayBesideBreadcrumbsWithRawLineBreaks) {
    const auto r = readRecipePage(page("array_with_breadcrumbs.html"));
    EXPECT_EQ(r.name, "Weeknight Chili");
    EXPECT_EQ(r.ingredients.size(), 5u);
    EXPECT_EQ(r.yield, "6");
    EXPECT_EQ(r.cookTime, "45 min");
    EXPECT_EQ(r.address, "https://food.example/chili"); // from the canonical link
    // One text with a raw line break and an escaped one: a step per line.
    EXPECT_EQ(texts(r.instructions),
              (std::vector<std::string>{"Brown the beef with the onion.",
                                        "Add the garlic and tomatoes.", "Simmer for 30 minutes."}));
}

// The page writes its type with character references and still counts as a recipe. Section
// headings appear as "# " entries, each before the steps of its section.
TEST(RecipePage, SectionsAndTypeWrittenWithCharacterReferences) {
    const auto r = readRecipePage(page("sections_escaped_type.html"));
    EXPECT_EQ(r.name, "Cr\xE8me Br\xFBl\xE9"
                      "e");
    // The older "ingredients", one text with line breaks and a character reference.
    EXPECT_EQ(r.ingredients,
              (std::vector<std::string>{"2 cups heavy cream", "5 egg yolks", "\xBD cup sugar"}));
    EXPECT_EQ(
        texts(r.instructions),
        (std::vector<std::string>{"# Custard", "Warm the cream.",
                                  "Whisk the yolks with the sugar & pour in the cream.",
                                  "# Topping", "Sprinkle with sugar and torch until golden."}));
}

// The name must be the recipe's own, taken from the microdata, not a name nested inside another
// item.
TEST(RecipePage, MicrodataWhenThereIsNoJsonLd) {
    const auto r = readRecipePage(page("microdata_only.html"));
    EXPECT_EQ(r.name, "Overnight Oats"); // not the nested author's name
    EXPECT_EQ(r.ingredients,
              (std::vector<std::string>{"1 cup rolled oats", "1 cup milk", "2 tbsp honey"}));
    EXPECT_EQ(texts(r.instructions), (std::vector<std::string>{"Stir everything together in a jar.",
                                                               "Leave in the fridge overnight."}));
    EXPECT_EQ(r.yield, "2 jars");
    EXPECT_EQ(r.prepTime, "10 min");
}

// Unparsable JSON-LD is not an error when the same page also carries microdata; that is read
// instead.
TEST(RecipePage, BrokenJsonFallsBackToMicrodata) {
    const auto r = readRecipePage(page("broken_json.html"));
    EXPECT_EQ(r.name, "Toast");
    EXPECT_EQ(r.ingredients, (std::vector<std::string>{"2 slices bread", "1 tbsp butter"}));
}

// Each input must throw PageError with exactly this message, and reaching ADD_FAILURE means the
// call returned. The inputs include JSON-LD cut off mid-object, a plain fragment with no recipe,
// and a lone '<'.
TEST(RecipePage, PagesWithoutARecipe) {
    const std::string brokenOnly =
        "<html><script type=\"application/ld+json\">{\"@type\":\"Recipe\",</script></html>";
    for (const std::string &p :
         {page("no_recipe.html"), brokenOnly, std::string("<p>hello</p>"), std::string("<")}) {
        try {
            readRecipePage(p);
            ADD_FAILURE() << p;
        } catch (const PageError &e) {
            EXPECT_STREQ(e.what(), "No recipe found on this page.");
        }
    }
}

// The page has no UTF-8 bytes, so its text passes through unchanged. toWindows1252 handles
// characters the code page lacks: one becomes " 1/3" after the digit, one becomes a single byte,
// and one with no match becomes '?'. In the second call one becomes a plain space and one is
// dropped.
TEST(RecipePage, Windows1252PageAndTextsThatCp1252CannotHold) {
    // Bytes that are not UTF-8 are read as Windows-1252.
    const std::string latin =
        "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":"
        "\"P\xE2t\xE9\",\"recipeIngredient\":[\"1 \xBD cups flour\"]}</script>";
    const auto r = readRecipePage(latin);
    EXPECT_EQ(r.name, "P\xE2t\xE9");
    EXPECT_EQ(r.ingredients[0], "1 \xBD cups flour");
    EXPECT_EQ(toWindows1252("1\u2153 cup \u2013 \u4E2D"), "1 1/3 cup \x96 ?");
    EXPECT_EQ(toWindows1252("a\u00A0b\u200Bc"), "a bc");
}

// A page that opens with a byte-order mark and spaces still counts as HTML. JSON text, a '<'
// followed by binary bytes and an empty string do not. The length 7 is given so that the embedded
// NUL bytes stay in the string.
TEST(RecipePage, LooksLikeHtml) {
    EXPECT_TRUE(looksLikeHtml("\xEF\xBB\xBF  <!DOCTYPE html><p>"));
    EXPECT_FALSE(looksLikeHtml("{\"@type\":\"Recipe\"}"));
    EXPECT_FALSE(looksLikeHtml(std::string("<\x89PNG\0\0", 7)));
    EXPECT_FALSE(looksLikeHtml(""));
}

// Minutes over sixty carry into hours, days come before hours, a zero duration gives empty text,
// and lowercase and decimal amounts are accepted. Text that is not a full duration, such as plain
// words, a bare "P" or an unknown unit, comes back unchanged.
TEST(RecipePage, Durations) {
    const std::pair<const char *, const char *> cases[] = {
        {"PT1H30M", "1 hr 30 min"},
        {"PT90M", "1 hr 30 min"},
        {"PT15M", "15 min"},
        {"P1DT2H", "1 day 2 hr"},
        {"PT0S", ""},
        {"pt2h", "2 hr"},
        {"PT1.5H", "1.5 hr"},
        {"20 minutes", "20 minutes"},
        {"P", "P"},
        {"PT5X", "PT5X"},
    };
    for (const auto &[iso, readable] : cases)
        EXPECT_EQ(readableDuration(iso), readable) << iso;
}
