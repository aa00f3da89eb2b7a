// "Make Pages and Index for All Recipes" for 1,000 recipes, as the menu runs it: every
// recipe's page and link row, the pages and the index written, the pictures copied.
// Prints figures only; nothing is asserted.
#include "bench/support.h"
#include "platform/files.h"
#include "web/recipe_page.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using bench::Clock;
using bench::millisecondsSince;

constexpr int Recipes = 1000;

std::string recipeName(int i) {
    return "Recipe Number " + std::to_string(i) + " Stew";
}

// Recipes of a realistic size: some 25 lines of instructions and 12 ingredients.
void makeRecipes(const std::string &data) {
    std::filesystem::create_directories(data + "graphics");
    files::writeAtomic(data + "gofore.jpg", std::string(2000, 'g'));
    files::writeAtomic(data + "graphics/backsample.gif", std::string(8000, 'b'));
    files::writeAtomic(data + "graphics/topsample.gif", std::string(12000, 't'));
    files::writeAtomic(data + "graphics/sidesample.gif", std::string(6000, 's'));
    static const char *const Categories[] = {"Dairy", "Produce", "Meat", "Spices"};
    for (int i = 0; i < Recipes; ++i) {
        std::string instructions;
        for (int l = 0; l < 25; ++l)
            instructions += "Step " + std::to_string(l) +
                            ": stir the pot gently and let it simmer for a while.\r\n";
        std::string ingredients;
        for (int l = 0; l < 12; ++l)
            ingredients +=
                std::string(Categories[l / 3]) + "\xB0 Ingredient " + std::to_string(l) + "\r\n";
        files::writeAtomic(data + recipeName(i) + ".txt", instructions);
        files::writeAtomic(data + recipeName(i) + ".rcp", ingredients);
    }
}

// The command itself, as the menu runs it on a started application: the folder dialog
// answered with the page folder, every recipe selected in turn, its page and link row
// made, the index and the pages written, the pictures copied, the browser looked up.
double makePagesAndIndex(const std::string &data, const std::string &pages) {
    auto app = bench::startApp(data);
    app->screen->menu.choose("mu_ShowRecipeCollection");
    headless::ScriptedAnswer answer;
    answer.kind = headless::ScriptedAnswer::Kind::File;
    answer.text = pages + "index.htm";
    app->platform.dialogs.queue(answer);
    const auto start = Clock::now();
    app->screen->menu.choose("mu_MakeAll");
    const double ms = millisecondsSince(start);
    if (app->transcript.str().find("\nerror ") != std::string::npos)
        std::printf("the command failed:\n%s", app->transcript.str().c_str());
    return ms;
}

// Runs the whole command `runs` times in a fresh folder under `base` and prints the
// figures; the first run also copies the pictures, later ones find them in place.
void benchIn(const std::string &base, const char *what, int runs) {
    std::string pattern = base + "grocella-bench-web-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::printf("%s: no temporary folder under %s\n", what, base.c_str());
        return;
    }
    const std::string folder = pattern + "/";
    const std::string data = folder + "data/";
    const std::string pages = folder + "Web Pages/";
    makeRecipes(data);
    std::filesystem::create_directories(pages);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run)
        ms.push_back(makePagesAndIndex(data, pages));
    std::printf("Make Pages and Index for All Recipes, %d recipes, %s\n", Recipes, what);
    std::printf("  first run (pictures copied)   %8.1f ms  (%.3f ms a page)\n", ms[0],
                ms[0] / Recipes);
    std::printf("  median of %d runs              %8.1f ms  (%.3f ms a page)\n", runs,
                bench::median(ms), bench::median(ms) / Recipes);
    std::printf("  page size                     %8ju bytes\n",
                static_cast<std::uintmax_t>(files::length(pages + "recipe number 0 stew.htm")));
    std::filesystem::remove_all(folder);
}

// The page text alone, without the files.
void benchPageText() {
    const auto style = web::defaultWebStyle("/data/");
    std::string instructions, ingredients;
    for (int l = 0; l < 25; ++l)
        instructions += "Step " + std::to_string(l) + ": stir the pot gently and simmer.\r\n";
    for (int l = 0; l < 12; ++l)
        ingredients += "Dairy\xB0 Ingredient " + std::to_string(l) + "\r\n";
    const auto start = Clock::now();
    std::size_t bytes = 0;
    for (int i = 0; i < Recipes; ++i)
        bytes += web::recipePageText(style, recipeName(i), instructions, ingredients).size();
    std::printf("Page text only, %d pages         %8.1f ms  (%zu bytes)\n", Recipes,
                millisecondsSince(start), bytes);
}

} // namespace

int main() {
    benchPageText();
    // In memory the figures are the program's own work; on the disk every page is also
    // flushed to it before it replaces the old one.
    if (std::filesystem::is_directory("/dev/shm")) benchIn("/dev/shm/", "in memory (tmpfs)", 5);
    benchIn("/tmp/", "on the disk (/tmp)", 2);
}
