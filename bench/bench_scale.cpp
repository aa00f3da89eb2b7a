// bench_scale [--usual] [--ten]: the measures that grow with the data, through the window
// models that grocella-drive runs, at the usual size and at ten times it, side by side: a
// category click, a keystroke in the find box, the recipe view shown, the recipe commands
// and the looks after changes on disk, the item commands with the find box opened after
// each, and today's list loaded and saved. Each figure is
// the median on the wall clock / of the processor time, and the slowest on the wall
// clock. Prints figures only; nothing is asserted.
#include "app/main_screen.h"
#include "bench/data_folder.h"
#include "bench/support.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// The recipe commands, each answered as a user would, and the notices of changes on disk
// the real window gets about a third of a second after a change. Each command starts
// from a folder at rest, as a user's next command does; the notices take in the names the
// folder's journal reports changed.
void measureRecipeCommands(bench::StartedApp &app, const std::string &folder, std::size_t column,
                           bench::ScaleTable &table) {
    using headless::ScriptedAnswer;
    MainScreen &screen = *app.screen;
    auto &dialogs = app.platform.dialogs;
    auto &watch = app.platform.fileWatch;
    const auto atRest = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    const std::string pages = bench::temporaryFolder("pages");
    files::writeAtomic(pages + "stew.html",
                       "<html><script type=\"application/ld+json\">{\"@type\":\"Recipe\","
                       "\"name\":\"Stew\",\"recipeIngredient\":[\"1 onion\",\"2 carrots\"],"
                       "\"recipeInstructions\":\"Stir.\"}</script></html>");
    screen.menu.choose("mu_ShowRecipeCollection");
    // New Recipe saves today's list as the recipe's ingredients: a recipe's twenty lines,
    // not the 200,000 entries of the list, which are put back afterwards.
    const std::vector<ui::ListBox::Entry> list = screen.TmpList.entries();
    screen.TmpList.clear();
    screen.TmpList.addItems({list.begin(), list.begin() + std::min<std::size_t>(20, list.size())});
    bench::Timings created, renamed, deleted, imported, ownNotice, quietNotice, addedNotice,
        instructionsNotice;
    const auto noticeAfterOwnChange = [&] {
        atRest();
        ownNotice.time([&] { watch.deliver(); });
    };
    for (int run = 0; run < 5; ++run) {
        const std::string name = "Bench recipe " + std::to_string(run);
        atRest();
        dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, name});
        created.time([&] { screen.menu.choose("mu_NewRecipe"); });
        noticeAfterOwnChange();
        dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, name + " renamed"});
        renamed.time([&] { screen.menu.choose("mu_ReNameRecipe"); });
        noticeAfterOwnChange();
        dialogs.queue({ScriptedAnswer::Kind::Button, false, platform::Answer::Yes, {}});
        deleted.time([&] { screen.menu.choose("mu_DeleteRecipe"); });
        noticeAfterOwnChange();
        screen.ImportRecipeForm.open(pages + "stew.html");
        screen.ImportRecipeForm.NameEd.setText(name + " imported");
        imported.time([&] { screen.ImportRecipeForm.SaveBtn.raise(ui::Event::Click); });
        noticeAfterOwnChange();
        // A look with nothing changed, as the real window's every few seconds.
        quietNotice.time([&] { watch.deliver(); });
        // Another program adds a recipe; then changes the open recipe's instructions.
        std::ofstream(folder + "Added elsewhere " + std::to_string(run) + ".rcp")
            << "Dairy\xB0 Milk\r\n";
        atRest();
        addedNotice.time([&] { watch.deliver(); });
        std::ofstream(folder + name + " imported.txt", std::ios::app) << "More.\r\n";
        atRest();
        instructionsNotice.time([&] { watch.deliver(); });
    }
    // A sync tool brings a thousand recipes at once, each a temporary file renamed.
    bench::Timings brought;
    for (int run = 0; run < 3; ++run) {
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "Synced " + std::to_string(run) + "-" + std::to_string(i);
            const std::string temporary = folder + ".syncthing." + name + ".rcp.tmp";
            std::ofstream(temporary) << "Dairy\xB0 Milk\r\n";
            std::filesystem::rename(temporary, folder + name + ".rcp");
        }
        atRest();
        brought.time([&] { watch.deliver(); });
    }
    screen.TmpList.clear();
    screen.TmpList.addItems(list);
    table.set("New Recipe", column, created.summary(), "< 16 ms");
    table.set("Re-Name Recipe", column, renamed.summary(), "< 16 ms");
    table.set("Delete Recipe", column, deleted.summary(), "< 16 ms");
    table.set("Import Recipe, the save", column, imported.summary(), "< 16 ms");
    table.set("notice after the application's own change", column, ownNotice.summary());
    table.set("notice, nothing changed", column, quietNotice.summary(), "< 16 ms");
    table.set("notice, a recipe added elsewhere", column, addedNotice.summary());
    table.set("notice, a thousand recipes brought by a sync tool", column, brought.summary(),
              "< 16 ms");
    table.set("notice, open recipe's instructions changed", column, instructionsNotice.summary(),
              "< 16 ms");
    std::filesystem::remove_all(pages);
}

// The row whose text, trimmed, is `name`.
int rowOf(const ui::ListBox &list, const std::string &name) {
    for (int r = 0; r < list.count(); ++r)
        if (text::trim(list.text(r)) == name) return r;
    return -1;
}

// The category commands and the "Edit Item" box's move, each answered as a user would:
// a new category, a category of the middle (with its items) renamed and named back, an
// item moved to the next category and back, and the new category deleted.
void measureCategoryCommands(MainScreen &screen, headless::HeadlessDialogs &dialogs,
                             std::size_t column, bench::ScaleTable &table) {
    using headless::ScriptedAnswer;
    bench::Timings newCategories, renames, moves, deletes;
    auto click = [&](ui::ListBox &list, int row) {
        list.setListIndex(row);
        list.raise(ui::Event::Click);
    };
    for (int run = 0; run < 5; ++run) {
        const std::string name = "Bench category " + std::to_string(run);
        dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, name});
        newCategories.time([&] { screen.menu.choose("mu_NewCategory"); });

        const int middle = screen.CatList.count() / 2;
        const std::string original(text::trim(screen.CatList.text(middle)));
        for (const std::string &to : {original + " renamed", original}) {
            click(screen.CatList,
                  rowOf(screen.CatList, to == original ? original + " renamed" : original));
            dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, to});
            renames.time([&] { screen.menu.choose("mu_EditCategory"); });
        }

        for (int leg = 0; leg < 2; ++leg) {
            const int from = middle + leg, to = middle + 1 - leg;
            click(screen.CatList, from);
            click(screen.StdList, 0);
            screen.menu.choose("mu_EditItem");
            screen.CatList.setListIndex(to);
            moves.time([&] { screen.CatList.raise(ui::Event::DblClick); });
        }

        click(screen.CatList, rowOf(screen.CatList, name));
        dialogs.queue({ScriptedAnswer::Kind::Button, false, platform::Answer::Yes, {}});
        dialogs.queue({ScriptedAnswer::Kind::Button, false, platform::Answer::Yes, {}});
        deletes.time([&] { screen.menu.choose("mu_DeleteCategory"); });
    }
    table.set("new category", column, newCategories.summary(), "< 16 ms");
    table.set("rename category (and its items)", column, renames.summary(), "< 16 ms");
    table.set("move item (Edit Item box)", column, moves.summary(), "< 16 ms");
    table.set("delete category", column, deletes.summary(), "< 16 ms");
}

void measure(const bench::Scale &scale, std::size_t column, bench::ScaleTable &table) {
    const std::string folder = bench::temporaryFolder("scale");
    bench::makeDataFolder(folder, scale.size);
    // Files changed in the last moments are read again at each use (their time stamps
    // could miss a further change): the figures are those of a folder at rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto s = bench::startApp(folder);
    MainScreen &screen = *s->screen;

    // Every category in turn (at most 1,000 of them), after one click that warms up.
    bench::Timings clicks;
    std::size_t shown = 0;
    const int categories = screen.CatList.count();
    const int step = std::max(1, categories / 1000);
    screen.CatList.setListIndex(0);
    screen.CatList.raise(ui::Event::Click);
    for (int i = 0; i < categories; i += step) {
        screen.CatList.setListIndex(i);
        clicks.time([&] { screen.CatList.raise(ui::Event::Click); });
        shown += static_cast<std::size_t>(screen.StdList.count());
    }
    table.set("category click", column, clicks.summary(), "< 1 ms");
    table.set("  items a category shows, mean", column,
              std::to_string(shown / std::max<std::size_t>(1, clicks.wall.size())));

    // Words typed letter by letter and erased, and the widest searches (one letter).
    screen.menu.choose("mu_FindItem");
    auto &find = screen.FindForm;
    bench::Timings typing, widest;
    std::size_t mostResults = 0;
    auto type = [&](const std::string &text, bench::Timings &into) {
        find.FindEd.setText(text);
        into.time([&] { find.FindEd.raise(ui::Event::Change); });
        mostResults = std::max<std::size_t>(mostResults, find.FindList.count());
    };
    for (int round = 0; round < 3; ++round) {
        for (const std::string word : {"creme", "milk", "smoked salmon", "1234"}) {
            for (std::size_t n = 1; n <= word.size(); ++n)
                type(word.substr(0, n), typing);
            for (std::size_t n = word.size(); n-- > 0;)
                type(word.substr(0, n), typing);
        }
        for (const char *letter : {"e", "a", "i"}) {
            type(letter, widest);
            type("", typing);
        }
    }
    find.close();
    table.set("find keystroke, typing and erasing", column, typing.summary(), "< 5 ms");
    table.set("find keystroke, one common letter", column, widest.summary(), "< 5 ms");
    table.set("  most results of one keystroke", column, std::to_string(mostResults));

    // The first time, the recipe files are listed from the folder.
    bench::Timings firstRecipeView, recipeView, itemView;
    for (int run = 0; run < 8; ++run) {
        (run == 0 ? firstRecipeView : recipeView).time([&] {
            screen.menu.choose("mu_ShowRecipeCollection");
        });
        itemView.time([&] { screen.menu.choose("mu_ShowItemLists"); });
    }
    table.set("recipe view shown, first time", column, firstRecipeView.summary());
    table.set("recipe view shown", column, recipeView.summary(), "< 20 ms");
    table.set("item view shown", column, itemView.summary(), "< 16 ms");
    table.set("  recipes listed", column, std::to_string(screen.File1.count()));

    measureRecipeCommands(*s, folder, column, table);

    // Catalogue commands, each answered as a user would, in a category of the middle,
    // and the find box opened after each (its index is built again).
    {
        using headless::ScriptedAnswer;
        auto &dialogs = s->platform.dialogs;
        bench::Timings newItems, renames, deletes, findAfter;
        const int middle = screen.CatList.count() / 2;
        for (int run = 0; run < 5; ++run) {
            screen.CatList.setListIndex(middle);
            screen.CatList.raise(ui::Event::Click);
            const std::string name = "Bench item " + std::to_string(run);
            dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, name});
            newItems.time([&] { screen.menu.choose("mu_NewItem"); });
            findAfter.time([&] {
                screen.menu.choose("mu_FindItem");
                find.close();
            });
            const int row = [&] {
                for (int r = 0; r < screen.StdList.count(); ++r)
                    if (screen.StdList.text(r).rfind(name, 0) == 0) return r;
                return 0;
            }();
            screen.StdList.setListIndex(row);
            screen.StdList.raise(ui::Event::Click);
            dialogs.queue({ScriptedAnswer::Kind::Input, false, {}, name + " renamed"});
            screen.menu.choose("mu_EditItem");
            renames.time([&] { screen.ChangeName.raise(ui::Event::Click); });
            screen.StdList.setListIndex(row);
            screen.StdList.raise(ui::Event::Click);
            dialogs.queue({ScriptedAnswer::Kind::Button, false, platform::Answer::Yes, {}});
            deletes.time([&] { screen.menu.choose("mu_DeleteItem"); });
        }
        table.set("new item", column, newItems.summary(), "< 16 ms");
        table.set("change item name", column, renames.summary(), "< 16 ms");
        table.set("delete item", column, deletes.summary(), "< 16 ms");
        table.set("find box opened after a change", column, findAfter.summary(), "< 16 ms");
        measureCategoryCommands(screen, dialogs, column, table);
    }

    // A save with nothing changed finds the file holding the list already; the save a
    // second after a change (an entry ticked) writes it.
    bench::Timings loads, saves, changedSaves;
    for (int run = 0; run < 7; ++run) {
        screen.TmpList.clear();
        loads.time([&] { screen.today.LoadListFile(); });
        saves.time([&] { screen.today.SaveListFile(); });
        const int entry = screen.TmpList.count() * (run + 1) / 9;
        screen.TmpList.setTicked(entry, !screen.TmpList.ticked(entry));
        changedSaves.time([&] { screen.today.writeListFile(); });
    }
    table.set("list load", column, loads.summary(), "< 100 ms");
    table.set("list save, unchanged", column, saves.summary(), "< 100 ms");
    table.set("list save after a change (flushed to disk)", column, changedSaves.summary(),
              "< 100 ms");
    table.set("  entries of today's list", column, std::to_string(screen.TmpList.count()));

    // Another copy of the application adds an entry, or ticks one: it writes its list in
    // the order it shows it, as this one does. Another program appends an entry at the end
    // of the file instead: the merged list is shown in order and written back.
    const std::string listFile = folder + "My Shopping List.gcl";
    bench::Timings added, ticked, noticed, appended;
    for (int run = 0; run < 5; ++run) {
        screen.TmpList.clear();
        screen.today.LoadListFile();
        auto lines = bench::withEntryInOrder(
            screen.today.lines(), {"Bakery\xB0 Bench roll " + std::to_string(run), true});
        files::writeAtomic(listFile, shopping_list::formatListLines(lines));
        added.time([&] { screen.today.pickUpChangesOnDisk(); });
        auto &tick = lines[lines.size() * static_cast<std::size_t>(run + 1) / 7];
        tick.ticked = !tick.ticked;
        files::writeAtomic(listFile, shopping_list::formatListLines(lines));
        ticked.time([&] { screen.today.pickUpChangesOnDisk(); });
        // The same as the window's notice of the change takes it, with all it looks at: the
        // notice comes once the folder has settled; the data folder's reading takes in the
        // names its journal reports changed.
        tick.ticked = !tick.ticked;
        files::writeAtomic(listFile, shopping_list::formatListLines(lines));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        noticed.time([&] { screen.pickUpChangesOnDisk(); });
        files::writeAtomic(listFile, files::readAll(listFile) + "*Bakery\xB0 Bench bun " +
                                         std::to_string(run) + "\r\n");
        appended.time([&] { screen.today.pickUpChangesOnDisk(); });
    }
    table.set("list changed by another copy: entry added", column, added.summary(), "< 16 ms");
    table.set("list changed by another copy: entry ticked", column, ticked.summary(), "< 16 ms");
    table.set("  the same, the window's notice", column, noticed.summary(), "< 16 ms");
    table.set("list appended to by another program (and saved)", column, appended.summary(),
              "< 100 ms");

    if (s->transcript.str().find("\nerror ") != std::string::npos)
        std::printf("the application reported an error at %s scale:\n%s\n", scale.name,
                    s->transcript.str().c_str());
    s.reset();
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char **argv) {
    // As in the application, large catalogue files are saved in the background.
    files::setWritingInBackground(true);
    bench::measureAtScales(argc, argv, measure);
    files::waitForWrites();
    return 0;
}
