// bench_recipe_import: a recipe imported from a saved page of 2 MB (page text, menus and
// comments around a JSON-LD recipe of 40 ingredient lines) against a catalogue of 500
// categories and 30,000 items. Times the page read, the 40 lines matched, both together,
// and the whole Read click of the import window; apart, the catalogue's search index,
// which is built once per change of the catalogue and shared with the find box.
// Prints figures only; nothing is asserted.
#include "bench/data_folder.h"
#include "bench/support.h"
#include "catalogue/item_index.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "recipe_import/ingredient_matcher.h"
#include "recipe_import/page_reader.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::millisecondsSince;

// Twenty lines, each used twice in a page through i % 20, giving the 40 ingredient lines.
const char *const lines[] = {"2 1/2 cups all-purpose flour, sifted",
                             "1 cup sugar",
                             "3 large eggs",
                             "1/2 cup milk",
                             "200 g butter, softened",
                             "1 tsp salt",
                             "2 cloves garlic, minced",
                             "1 onion, chopped",
                             "1 (14 oz) can beans, drained",
                             "a pinch of dried chilli",
                             "2 tbsp olive oil",
                             "500 g chicken thighs",
                             "1 cup rice",
                             "250 g pasta",
                             "1 cup frozen peas",
                             "2 carrots, diced",
                             "1 red pepper, sliced",
                             "100 g greek yogurt",
                             "1 tbsp honey",
                             "1/2 tsp smoked paprika"};

// The same body around microdata instead: the whole page goes through the parser.
std::string microdataPage(const std::string &jsonPage) {
    // Keeps everything before the JSON-LD script tag (the nav and all the comments) and ends the
    // page with a microdata recipe of the same 40 lines in its place.
    std::string page = jsonPage.substr(0, jsonPage.find("<script type=\"application/ld+json\">"));
    page +=
        "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">Stew</h1><ul>";
    for (int i = 0; i < 40; ++i)
        page += "<li itemprop=\"recipeIngredient\">" + std::string(lines[i % 20]) + "</li>";
    page += "</ul><p itemprop=\"recipeInstructions\">Stir.</p></div></body></html>";
    return page;
}

// The page is a nav of 200 links, then comments until it passes 1,900,000 bytes, and only then the
// JSON-LD script, so a reader must go past nearly the whole page before reaching the recipe.
std::string bigPage() {
    std::string recipe =
        R"({"@context":"https://schema.org","@type":"Recipe","name":"Big Page Stew","recipeIngredient":[)";
    for (int i = 0; i < 40; ++i) {
        // A comma goes before every line but the first, so the JSON array stays well formed.
        recipe += (i ? ",\"" : "\"") + std::string(lines[i % 20]) + "\"";
    }
    recipe += R"(],"recipeInstructions":[)";
    for (int i = 0; i < 12; ++i)
        recipe += std::string(i ? "," : "") +
                  R"({"@type":"HowToStep","text":"Stir the pot &amp; wait a little longer."})";
    recipe += R"(],"recipeYield":"6","prepTime":"PT20M","cookTime":"PT1H10M"})";

    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Stew</title>"
                       "<style>body{font-family:sans-serif}</style></head><body><nav><ul>";
    for (int i = 0; i < 200; ++i)
        page += "<li><a href=\"/section/" + std::to_string(i) + "\">Section " + std::to_string(i) +
                "</a></li>";
    page += "</ul></nav><article>";
    int n = 0;
    // Each comment is numbered by ++n, so no two comment blocks are the same text.
    while (page.size() < 1'900'000) {
        page += "<div class=\"comment\"><p>Comment " + std::to_string(++n) +
                ": We made this on a rainy Sunday &amp; it was lovely. <em>Would cook again</em>, "
                "with a little more garlic and a squeeze of lemon.</p><span class=\"meta\">"
                "<img src=\"/a.png\" alt=\"\"> reply</span></div>\n";
    }
    page += "</article><script type=\"application/ld+json\">" + recipe + "</script></body></html>";
    return page;
}

} // namespace

int main() {
    const std::string folder = bench::temporaryFolder("import");
    bench::makeDataFolder(folder, {500, 30000, 0});
    // Beside the generated names, the plain ones a recipe names.
    std::string items = files::readAll(folder + catalogue::ItemFile);
    for (const char *name :
         {"All-Purpose Flour", "Eggs", "Butter", "Salt", "Garlic", "Olive Oil", "Chicken Thighs",
          "Rice", "Pasta", "Frozen Peas", "Carrots", "Greek Yogurt", "Honey", "Smoked Paprika"})
        items += catalogue::ItemRecord::make("Pantry 1", name).bytes();
    files::writeAtomic(folder + catalogue::ItemFile, items);
    const std::string categories = files::readAll(folder + catalogue::CategoryFile);
    const std::string page = bigPage();
    const std::string microdata = microdataPage(page);
    // Saved in the data folder so the Read click can open it by the bare name "stew.html".
    files::writeAtomic(folder + "stew.html", page);

    std::vector<double> indexTimes, readTimes, matchTimes, bothTimes, clickTimes, microdataTimes;
    catalogue::ItemIndex index;
    // All 15 runs are kept, with none set aside to warm up, and each figure is the median.
    for (int run = 0; run < 15; ++run) {
        auto t0 = Clock::now();
        // Reset so that each run times a build into an empty index rather than over the previous
        // run's.
        index = {};
        index.build(categories, items);
        indexTimes.push_back(millisecondsSince(t0));

        // t0 is reused for the read, so bothTimes, taken after matching, covers the read, the
        // cleaning and the matching together.
        t0 = Clock::now();
        const auto recipe = recipe_import::readRecipePage(page);
        readTimes.push_back(millisecondsSince(t0));

        const auto t1 = Clock::now();
        std::vector<std::string> names;
        for (const auto &line : recipe.ingredients)
            names.push_back(recipe_import::cleanIngredient(line));
        int matched = 0;
        // matchIngredients returns one result per cleaned name, and matched counts those that test
        // true.
        for (const auto item : recipe_import::matchIngredients(index, names))
            if (item) ++matched;
        matchTimes.push_back(millisecondsSince(t1));
        bothTimes.push_back(millisecondsSince(t0));

        const auto t2 = Clock::now();
        // The result is discarded, and only the time of reading the whole page through the parser
        // is kept.
        recipe_import::readRecipePage(microdata);
        microdataTimes.push_back(millisecondsSince(t2));
        // Printed only on the first run, since the page and catalogue are the same in every run.
        if (run == 0)
            std::printf("page %.2f MB, %zu ingredient lines, %d matched, %zu catalogue items\n",
                        page.size() / 1048576.0, recipe.ingredients.size(), matched, index.size());
    }

    // Started after the loop, so the application loads the item file that already holds the added
    // names.
    auto app = bench::startApp(folder);
    auto &form = app->screen->ImportRecipeForm;
    // The import window is opened once, and each run sets the address again and clicks Read.
    app->screen->menu.choose("mu_ImportRecipe");
    for (int run = 0; run < 15; ++run) {
        form.AddressEd.setText("stew.html");
        const auto t0 = Clock::now();
        form.ReadBtn.raise(ui::Event::Click);
        clickTimes.push_back(millisecondsSince(t0));
    }

    std::printf("%-58s median %7.2f ms\n", "catalogue index built (once per catalogue change)",
                median(indexTimes));
    std::printf("%-58s median %7.2f ms\n", "2 MB page read", median(readTimes));
    std::printf("%-58s median %7.2f ms\n", "40 lines cleaned and matched", median(matchTimes));
    std::printf("%-58s median %7.2f ms\n", "page read + 40 lines matched", median(bothTimes));
    std::printf("%-58s median %7.2f ms\n", "Read click of the import window (file, read, match)",
                median(clickTimes));
    std::printf("%-58s median %7.2f ms\n",
                "2 MB page read, recipe in microdata (whole page parsed)", median(microdataTimes));
    // The application is destroyed before its data folder is deleted.
    app.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
