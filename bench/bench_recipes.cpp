// The recipe collection at size: filling File1 from a folder of recipes, selecting a
// recipe, New Recipe, and Get Ingredient List of a 200-line recipe into a list of 20,000
// entries, each at 1,250, 2,500 and 5,000 recipes so that growth shows. Prints figures.
#include "bench/data_folder.h"
#include "bench/support.h"
#include "catalogue/catalogue.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text.h"
#include "recipes/recipes.h"
#include "shopping_list/today_list.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

using bench::Clock;
using bench::millisecondsSince;

// The controls the recipe commands use, standing alone, over one data folder.
struct RecipeWindow {
    // Gives the status bar three panels, the first two named sb_cat and sb_today, and adds the
    // mu_ClipNotes entry to the menu.
    explicit RecipeWindow(const std::string &folder) : dataPath(folder) {
        StatusBar1.panels = {{"sb_cat", "", ""}, {"sb_today", "", ""}, {"", "", ""}};
        menu.add(nullptr, "mu_ClipNotes", "Copy Current Recipe Notes to Clipboard");
    }
    // Members are built in declaration order, so dataPath, the controls and transcript exist
    // before dialogs, catalogue, today and recipes, which each take earlier members by reference;
    // catalogue must come before today, and today before recipes.
    std::string dataPath, listFile = "unused.gcl", listName = "My Shopping List", CurrentRecipe;
    bool RecipeTextChanged = false;
    ui::Form form{"MainScreen"};
    ui::ListBox CatList{"CatList", true}, StdList{"StdList", true}, File1{"File1", false};
    ui::ListBox TmpList{"TmpList", true, true};
    ui::TextBox CatEdit{"CatEdit"}, StdEdit{"StdEdit"}, TmpEdit{"TmpEdit"}, MoveEd{"MoveEd"},
        EditorBox{"EditorBox"};
    ui::Frame MoveBox{"MoveBox"};
    ui::StatusBar StatusBar1{"StatusBar1"};
    ui::MenuBar menu{"MenuBar"};
    std::ostringstream transcript;
    headless::HeadlessDialogs dialogs{transcript, dataPath};
    catalogue::Catalogue catalogue{
        {CatList, StdList, TmpList, CatEdit, StdEdit, TmpEdit, MoveBox, MoveEd, form},
        dialogs,
        dataPath};
    shopping_list::TodayList today{
        {TmpList, StdList, CatEdit, StatusBar1}, {listFile, listName}, dialogs, catalogue};
    recipes::Recipes recipes{{File1, EditorBox, TmpList, StatusBar1, menu},
                             {dataPath, listName, CurrentRecipe, RecipeTextChanged},
                             dialogs,
                             today};

    // Queues one Yes button answer for the next question the dialogs are asked.
    void answerYes() {
        headless::ScriptedAnswer a;
        a.button = platform::Answer::Yes;
        dialogs.queue(a);
    }
    // Queues one text answer, used as the name an input prompt receives.
    void answerInput(std::string text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = std::move(text);
        dialogs.queue(a);
    }
};

std::string recipeName(int i) {
    // Recipe 7 becomes "Soup - Recipe 7", from kinds[7 % 5].
    static const char *const kinds[] = {"Main Dish", "Desert", "Soup", "Salad", "Bread"};
    return std::string(kinds[i % 5]) + " - Recipe " + text::number(i);
}

// Each recipe gets a two-line .rcp and a .txt of instructions taking 20 + i % 40 minutes, so 20 to
// 59; Big Recipe.rcp has 200 ingredient lines and no .txt.
void makeRecipes(const std::string &folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = folder + recipeName(i);
        files::writeAtomic(name + ".rcp", "Dairy\xB0 milk\r\nBaking\xB0 flour\r\n");
        files::writeAtomic(name + ".txt", "Mix, bake for " + text::number(20 + i % 40) +
                                              " minutes and serve.\r\n");
    }
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back("Pantry\xB0 ingredient " + text::number(i));
    files::writeAtomic(folder + "Big Recipe.rcp", files::joinLines(lines));
}

std::vector<ui::ListBox::Entry> todaysList(int entries) {
    std::vector<ui::ListBox::Entry> list;
    for (int i = 0; i < entries; ++i)
        list.push_back({"Category " + text::number(i % 500) + "\xB0 item " + text::number(i)});
    return list;
}

void measure(int recipeCount) {
    // A fresh folder for each count; within it, every run's New Recipe adds a recipe, so File1
    // grows by one per run.
    const std::string folder = bench::temporaryFolder("recipes");
    makeRecipes(folder, recipeCount);
    RecipeWindow w(folder);
    const auto baseList = todaysList(20000);
    constexpr int Runs = 15;
    std::vector<double> fill, select, create, flush, get;
    for (int run = 0; run < Runs; ++run) {
        auto start = Clock::now();
        w.recipes.refreshFile1();
        fill.push_back(millisecondsSince(start));

        // Selects a different row each run: run 0 takes row 0 and run 1 takes row 331, wrapped by
        // the current count.
        w.File1.setListIndex((run * 331) % w.File1.count());
        start = Clock::now();
        w.recipes.File1_Click();
        select.push_back(millisecondsSince(start));

        // New Recipe with a list of 20 entries: one ingredient file written and flushed.
        w.TmpList.clear();
        w.TmpList.addItems({baseList.begin(), baseList.begin() + 20});
        w.answerInput("New Recipe " + text::number(run));
        start = Clock::now();
        w.recipes.newRecipe();
        create.push_back(millisecondsSince(start));
        start = Clock::now();
        // The save under the same name is timed apart, for the "of which" row of the figures.
        w.recipes.SaveMac("New Recipe " + text::number(run));
        flush.push_back(millisecondsSince(start));

        // The full 20,000-entry list is restored before each run, so every run merges Big Recipe's
        // 200 lines into the same list.
        w.TmpList.clear();
        w.TmpList.addItems(baseList);
        w.recipes.selectRecipe("Big Recipe");
        w.answerYes();
        start = Clock::now();
        w.recipes.getIngredientList();
        get.push_back(millisecondsSince(start));
    }
    std::printf("%5d recipes (medians of %d runs):\n", recipeCount, Runs);
    std::printf("  fill File1                          %8.3f ms\n", bench::median(fill));
    std::printf("  select a recipe                     %8.3f ms\n", bench::median(select));
    std::printf("  New Recipe                          %8.3f ms\n", bench::median(create));
    std::printf("    of which its flushed file write   %8.3f ms\n", bench::median(flush));
    std::printf("  Get 200 lines into 20,000 entries   %8.3f ms\n", bench::median(get));
    std::filesystem::remove_all(folder);
}

} // namespace

int main() {
    // Each count doubles the previous one, so the figures show how times grow with the number of
    // recipes.
    for (int count : {1250, 2500, 5000})
        measure(count);
    return 0;
}
