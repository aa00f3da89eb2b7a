// Undo and redo through the main window: each command that changes data, taken back and
// done again, compared with the data folder's files byte for byte and with what the
// window shows; a long random run taken back whole and done again whole; the history
// ending when data changes behind it; and what a hundred steps over a large list and
// catalogue cost in memory.
#include "app/main_screen.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text.h"

#include "tests/unit/temp_folder.h"
#include "undo/list_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <malloc.h>
#include <map>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Answer = platform::Answer;

// Concatenates the record bytes of each category and item pair, in the order given, into the
// contents of std_item.lst; an empty list gives an empty string.
std::string records(std::initializer_list<std::pair<const char *, const char *>> items) {
    std::string bytes;
    for (auto [category, item] : items)
        bytes += catalogue::ItemRecord::make(category, item).bytes();
    return bytes;
}

// Everything the data folder holds and the window shows that a command may change.
struct State {
    // Maps each regular file's name in the data folder to its full contents; the map keeps names
    // sorted, so two snapshots compare equal whatever order the directory listing returned.
    std::map<std::string, std::string> files;
    // Filled by state() in a fixed order: the four lists first, then the text boxes, MoveBox,
    // status panels, globals and menu marks. data() relies on that order.
    std::vector<std::string> lines; // lists, texts, status, globals and menu marks
    bool operator==(const State &) const = default;
};

// Lets gtest print a State when a comparison fails; files are shown by size only, so a mismatch in
// contents shows as equal sizes with the lines listed below.
std::ostream &operator<<(std::ostream &out, const State &s) {
    for (const auto &[name, bytes] : s.files)
        out << name << ": " << bytes.size() << " bytes\n";
    for (const auto &l : s.lines)
        out << l << "\n";
    return out;
}

// Each test works in its own temporary folder; the window is built only by launch(), so a test can
// write its data files first.
class UndoTest : public TempFolderTest {
  public:
    using TempFolderTest::dir;
    void SetUp() override { TempFolderTest::SetUp(); }
    // The window goes before the folder is removed, and before the command loop's next launch()
    // replaces the platform it was built on.
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }

    // A small catalogue with an orphan item, a list with a ticked entry, two recipes, a
    // second list file and an import file.
    void start() {
        // category.lst is a run of 30-character fields, here two categories: Dairy and Produce.
        files::writeAtomic(dir + "category.lst", text::fixed30("Dairy") + text::fixed30("Produce"));
        // Gone is not in category.lst, so Orphan is the item whose category no longer exists,
        // which Purge can remove.
        files::writeAtomic(dir + "std_item.lst", records({{"Dairy", "Milk"},
                                                          {"Produce", "Apples"},
                                                          {"Gone", "Orphan"},
                                                          {"Dairy", "Butter"},
                                                          {"Produce", "Pears"}}));
        // Each list line is a category, the \xB0 byte, a space and the item; the leading * on
        // Apples is the ticked entry.
        files::writeAtomic(dir + "My Shopping List.gcl",
                           files::joinLines({"*Produce\xB0 Apples", "Dairy\xB0 Milk"}));
        // A second list file, the target of Select List.
        files::writeAtomic(dir + "Party.gcl", files::joinLines({"special\xB0 Balloons"}));
        // Soup has an instruction file, Soup.txt; Tea has none.
        files::writeAtomic(dir + "Soup.rcp",
                           files::joinLines({"Produce\xB0 Leeks", "Dairy\xB0 Milk"}));
        files::writeAtomic(dir + "Soup.txt", "Simmer.\r\n");
        files::writeAtomic(dir + "Tea.rcp", files::joinLines({"special\xB0 Tea"}));
        // Bakery is not yet a category and Dairy is, so the import both adds a category and adds
        // to one.
        files::writeAtomic(dir + "import.txt",
                           files::joinLines({"[!]Bakery", "Rolls", "[!]Dairy", "Cream"}));
        // The recipe commands below click entries such as Soup.rcp in File1, so the recipe
        // collection is shown before any test starts.
        launch();
        app->menu.choose("mu_ShowRecipeCollection");
    }

    // The platform comes first because MainScreen is built on platform->platform; Form_Load then
    // reads the files written into dir. Everything the platform reports goes into transcript.
    void launch() {
        platform = std::make_unique<headless::HeadlessPlatform>(transcript, dir);
        app = std::make_unique<MainScreen>(platform->platform, dir);
        app->Form_Load();
    }

    // Queues the text an input box will return. Answers are queued before the command that asks
    // for them, and a test checks pending() afterwards to see that each was used.
    void input(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        platform->dialogs.queue(a);
    }
    // Queues a button answer for a message box; Kind is left at its default.
    void button(Answer answer) {
        headless::ScriptedAnswer a;
        a.button = answer;
        platform->dialogs.queue(a);
    }
    // Queues the path a file dialog will return.
    void file(const std::string &path) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::File;
        a.text = path;
        platform->dialogs.queue(a);
    }
    // Entries are compared trimmed, so padded 30-character category names match plain words; a
    // missing entry records a failure and gives -1 rather than stopping the test.
    static int indexOf(const ui::ListBox &list, std::string_view wanted) {
        for (int i = 0; i < list.count(); ++i)
            if (text::trim(list.text(i)) == wanted) return i;
        ADD_FAILURE() << "no entry " << wanted << " in " << list.name();
        return -1;
    }
    // Selects the entry and raises Click, as a user's click would, so the window's click handling
    // runs.
    void click(ui::ListBox &list, std::string_view entry) {
        list.setListIndex(indexOf(list, entry));
        list.raise(ui::Event::Click);
    }
    // The ASSERT returns only from choose, so a menu item that cannot be chosen is reported and
    // the test goes on.
    void choose(const char *item) { ASSERT_TRUE(app->menu.choose(item)) << item; }
    // Clicking the category fills StdList with that category's items, so the item can only be
    // found after it.
    void pickItem(const char *category, const char *item) {
        click(app->CatList, category);
        click(app->StdList, item);
    }

    // The files and the contents of the lists, without selections and what they show.
    State data() const {
        State s = state();
        s.lines.resize(4);
        // StdList shows only the selected category's items, which follow selections rather than
        // data.
        s.lines.erase(s.lines.begin() + 1); // the items of the selected category
        for (auto &l : s.lines)
            l = l.substr(0, l.find(' ')) + l.substr(l.find(':'));
        return s;
    }

    // Everything a command may change, selections and shown texts included, so an undo must put
    // back exactly what was there.
    State state() const {
        State s;
        // Directories are skipped, so a folder in place of a file does not appear among the files.
        for (const auto &e : fs::directory_iterator(dir))
            if (e.is_regular_file())
                s.files[e.path().filename().string()] = files::readAll(e.path().string());
        auto list = [&](const ui::ListBox &l) {
            // One line per list: its name, selected index, then each entry as " [x]text|" when
            // ticked or " text|" when not.
            std::string line = l.name() + " " + std::to_string(l.listIndex()) + ":";
            for (const auto &e : l.entries())
                line += (e.ticked ? " [x]" : " ") + e.text + "|";
            s.lines.push_back(line);
        };
        // The order here sets the indexes data() uses: StdList is second.
        for (const auto *l : {&app->CatList, &app->StdList, &app->TmpList, &app->File1})
            list(*l);
        for (const auto *t : {&app->CatEdit, &app->StdEdit, &app->MoveEd, &app->EditorBox})
            s.lines.push_back(t->name() + "=" + t->text() + (t->visible() ? " shown" : ""));
        s.lines.push_back(std::string("MoveBox ") + (app->MoveBox.visible() ? "shown" : "hidden"));
        for (const auto &p : app->StatusBar1.panels)
            s.lines.push_back("panel " + p.text);
        // The current list file and name, as the window's globals hold them.
        s.lines.push_back("list " + app->g.CurrentListFile + " " + app->g.CurrentListName);
        s.lines.push_back("recipe " + app->g.CurrentRecipe +
                          (app->g.RecipeTextChanged ? " changed" : ""));
        // Each menu item's enabled and checked marks, so an undo that leaves a mark wrong is
        // caught.
        for (const char *item : {"mu_ClipNotes", "MU_LP", "mu_Print2Columns", "MU_TT"})
            s.lines.push_back(std::string(item) + (app->menu.item(item).enabled ? " on" : " off") +
                              (app->menu.item(item).checked ? " checked" : ""));
        return s;
    }

    // With a step to take back this reads "Undo " and the command's name; with none it is just
    // "Undo".
    std::string undoCaption() const { return app->menu.item("mu_Undo").caption; }
    std::string redoCaption() const { return app->menu.item("mu_Redo").caption; }

    // Collects the headless platform's output; tests search it for the messages the window shows.
    std::ostringstream transcript;
    std::unique_ptr<headless::HeadlessPlatform> platform;
    std::unique_ptr<MainScreen> app;
};

// One command under test: prepare makes selections that are not history steps, run performs the
// step itself.
struct Command {
    const char *caption;
    std::function<void(UndoTest &)> prepare; // selections, not steps of the history
    std::function<void(UndoTest &)> run;
};

// For each command: a fresh folder, the step, then undo, redo and undo again, each compared with
// full snapshots.
TEST_F(UndoTest, EveryCommandIsTakenBackAndDoneAgain) {
    const std::vector<Command> commands = {
        {"Add to List", [](UndoTest &t) { t.pickItem("Dairy", "Butter"); },
         [](UndoTest &t) { t.app->StdList.raise(ui::Event::DblClick); }},
        {"One-Time Item", nullptr,
         [](UndoTest &t) {
             t.input("Candles");
             t.choose("mu_OneTime");
         }},
        {"Modify Entry", [](UndoTest &t) { t.app->TmpList.setListIndex(1); },
         [](UndoTest &t) {
             t.input("Dairy\xB0 Cream");
             t.app->TmpList.raise(ui::Event::KeyDown, 13);
         }},
        {"Remove Entry", [](UndoTest &t) { t.app->TmpList.setListIndex(0); },
         [](UndoTest &t) { t.app->TmpList.raise(ui::Event::KeyDown, 46); }},
        {"Tick Entry", nullptr, [](UndoTest &t) { t.app->TmpList.tickByUser(0, true); }},
        {"Untick Entry", nullptr, [](UndoTest &t) { t.app->TmpList.tickByUser(1, false); }},
        {"Clear List", nullptr,
         [](UndoTest &t) {
             // Clearing asks for confirmation; Yes lets it go ahead.
             t.button(Answer::Yes);
             t.choose("mu_ClearList");
         }},
        {"Get Ingredient List", [](UndoTest &t) { t.click(t.app->File1, "Soup.rcp"); },
         [](UndoTest &t) {
             // Getting the recipe's ingredients asks first; the answer is queued before the menu
             // choice.
             t.button(Answer::Yes);
             t.choose("mu_GetIngredientList");
         }},
        {"Select List", nullptr,
         [](UndoTest &t) {
             // The file dialog returns the second list, so the current list changes.
             t.file(t.dir + "Party.gcl");
             t.choose("mu_SelectList");
         }},
        {"New Item", [](UndoTest &t) { t.click(t.app->CatList, "Dairy"); },
         [](UndoTest &t) {
             t.input("Cheese");
             t.choose("mu_NewItem");
         }},
        {"Edit Item",
         [](UndoTest &t) {
             // Opening the item for editing is part of prepare; the rename by ChangeName is the
             // step.
             t.pickItem("Dairy", "Milk");
             t.choose("mu_EditItem");
         },
         [](UndoTest &t) {
             t.input("Whole Milk");
             t.app->ChangeName.raise(ui::Event::Click);
         }},
        {"Delete Item", [](UndoTest &t) { t.pickItem("Dairy", "Milk"); },
         [](UndoTest &t) {
             t.button(Answer::Yes);
             t.choose("mu_DeleteItem");
         }},
        {"Move Item",
         [](UndoTest &t) {
             t.pickItem("Dairy", "Milk");
             t.choose("mu_EditItem");
             t.click(t.app->CatList, "Produce");
         },
         [](UndoTest &t) { t.app->CatList.raise(ui::Event::DblClick); }},
        {"New Category", nullptr,
         [](UndoTest &t) {
             t.input("Bakery");
             t.choose("mu_NewCategory");
         }},
        {"Edit Category", [](UndoTest &t) { t.click(t.app->CatList, "Dairy"); },
         [](UndoTest &t) {
             t.input("Milk Products");
             t.choose("mu_EditCategory");
         }},
        {"Delete Category", [](UndoTest &t) { t.click(t.app->CatList, "Dairy"); },
         [](UndoTest &t) {
             t.button(Answer::Yes);
             t.button(Answer::Yes);
             t.choose("mu_DeleteCategory");
         }},
        {"Purge", nullptr,
         [](UndoTest &t) {
             // Purge has the Orphan item from start() to remove.
             t.button(Answer::Yes);
             t.choose("MU_Purge");
         }},
        {"Import", nullptr,
         [](UndoTest &t) {
             // Import asks once before reading import.txt written by start().
             t.button(Answer::Yes);
             t.choose("MU_Import");
         }},
        {"New Recipe", nullptr,
         [](UndoTest &t) {
             t.input("Salad");
             t.choose("mu_NewRecipe");
         }},
        {"Re-Name Recipe", [](UndoTest &t) { t.click(t.app->File1, "Soup.rcp"); },
         [](UndoTest &t) {
             t.input("Stew");
             t.choose("mu_ReNameRecipe");
         }},
        {"Delete Recipe", [](UndoTest &t) { t.click(t.app->File1, "Soup.rcp"); },
         [](UndoTest &t) {
             t.button(Answer::Yes);
             t.choose("mu_DeleteRecipe");
         }},
        {"Save Ingredient List", [](UndoTest &t) { t.click(t.app->File1, "Tea.rcp"); },
         [](UndoTest &t) {
             t.button(Answer::Yes);
             t.choose("mu_SaveIngredientList");
         }},
    };
    // Each command starts from scratch: TearDown and SetUp give a new temporary folder, and
    // start() writes its files and launches a new window.
    for (const auto &c : commands) {
        SCOPED_TRACE(c.caption);
        TearDown();
        SetUp();
        start();
        // Selections are made before the first snapshot, so they belong to the state the undo must
        // return to, not to the step.
        if (c.prepare) c.prepare(*this);
        const State before = state();
        // A fresh window has no step, so prepare made none either.
        EXPECT_FALSE(app->menu.item("mu_Undo").enabled);
        c.run(*this);
        EXPECT_EQ(platform->dialogs.pending(), 0u);
        const State after = state();
        // A command that changed nothing would make every check below pass trivially, so the whole
        // test stops.
        ASSERT_NE(before, after);
        EXPECT_EQ(undoCaption(), std::string("Undo ") + c.caption);
        choose("mu_Undo");
        // The full snapshot, selections and status included, must match the state before the step.
        EXPECT_EQ(state(), before);
        EXPECT_EQ(redoCaption(), std::string("Redo ") + c.caption);
        // The one step is taken back, so nothing is left to undo.
        EXPECT_FALSE(app->menu.item("mu_Undo").enabled);
        // Redo, then undo again, checks that a step can be used more than once.
        choose("mu_Redo");
        EXPECT_EQ(state(), after);
        choose("mu_Undo");
        EXPECT_EQ(state(), before);
    }
}

// Commands that change nothing (a cancelled box, a duplicate) make no step, and a new
// step after an undo drops the steps that could have been done again.
TEST_F(UndoTest, OnlyChangesAreStepsAndANewStepDropsTheRedoSteps) {
    start();
    // An empty answer is taken as a cancelled box.
    input("");
    choose("mu_OneTime");
    // No refuses the clear, so nothing changes.
    button(Answer::No);
    choose("mu_ClearList");
    pickItem("Dairy", "Milk");
    app->StdList.raise(ui::Event::DblClick); // already on the list
    // None of the three attempts made a step.
    EXPECT_EQ(undoCaption(), "Undo");
    EXPECT_FALSE(app->menu.item("mu_Undo").enabled);

    input("Candles");
    choose("mu_OneTime");
    choose("mu_Undo");
    EXPECT_EQ(redoCaption(), "Redo One-Time Item");
    // A new step after the undo: the One-Time Item redo step must be gone.
    app->TmpList.tickByUser(1, false);
    EXPECT_EQ(undoCaption(), "Undo Untick Entry");
    EXPECT_EQ(redoCaption(), "Redo");
    EXPECT_FALSE(app->menu.item("mu_Redo").enabled);
}

// An undo puts back only what its step changed: instructions typed and a category
// selected since stay as they are.
TEST_F(UndoTest, AnUndoLeavesWhatChangedSinceTheStep) {
    start();
    input("Candles");
    choose("mu_OneTime");
    // Selecting Soup shows its instructions; the text typed next and the Change event mark them as
    // changed.
    click(app->File1, "Soup.rcp");
    app->EditorBox.setText("Simmer longer.");
    app->EditorBox.raise(ui::Event::Change);
    click(app->CatList, "Produce");
    // Takes back only the one-time item: the list returns to its two entries while the recipe text
    // and category selection stay.
    choose("mu_Undo");
    EXPECT_EQ(app->TmpList.count(), 2);
    EXPECT_EQ(app->EditorBox.text(), "Simmer longer.");
    EXPECT_TRUE(app->g.RecipeTextChanged);
    EXPECT_EQ(app->g.CurrentRecipe, "Soup");
    EXPECT_EQ(app->CatList.currentText(), text::fixed30("Produce"));
    EXPECT_EQ(app->StatusBar1.panels[1].text, "2 Items listed for: My Shopping List");
}

// A file changed behind the history cannot be taken back without losing that change:
// the undo is refused with a message and the history ends; so does a list loaded anew.
TEST_F(UndoTest, DataChangedOutsideTheHistoryEndsIt) {
    start();
    input("Bakery");
    choose("mu_NewCategory");
    // A write outside the window, so category.lst no longer holds what the New Category step left.
    files::writeAtomic(dir + "category.lst", text::fixed30("Edited elsewhere"));
    choose("mu_Undo");
    // The refusal is reported, and the file keeps the outside change.
    EXPECT_NE(transcript.str().find("has been changed since"), std::string::npos);
    EXPECT_EQ(files::readAll(dir + "category.lst"), text::fixed30("Edited elsewhere"));
    EXPECT_FALSE(app->history.canUndo());
    EXPECT_EQ(app->history.endedBecause(), "the file category.lst changed outside the history");

    input("Candles");
    choose("mu_OneTime");
    // Reloading the list file also ends the history.
    app->TmpList.clear();
    app->today.LoadListFile();
    EXPECT_FALSE(app->history.canUndo());

    input("Candles");
    choose("mu_OneTime");
    // Ending the history by hand disables Undo and leaves the bare caption.
    app->history.clear("the catalogue changed on disk");
    EXPECT_FALSE(app->menu.item("mu_Undo").enabled);
    EXPECT_EQ(undoCaption(), "Undo");
}

// An undo that cannot write its file is reported and leaves the history and every file
// as they were; once the file can be written, it goes ahead.
TEST_F(UndoTest, AnUndoThatFailsLeavesTheHistoryAsItWas) {
    start();
    input("Salad");
    choose("mu_NewRecipe");
    // Undo removes Salad.rcp and Salad.txt; a folder in the way of the first makes it fail.
    fs::remove(dir + "Salad.txt");
    // state() skips directories, and the undo's delete of Salad.txt cannot succeed on a folder.
    fs::create_directory(dir + "Salad.txt");
    choose("mu_Undo");
    // The failure is reported, Salad.rcp is still there and the step is still the next to undo.
    EXPECT_NE(transcript.str().find("error "), std::string::npos);
    EXPECT_TRUE(fs::exists(dir + "Salad.rcp"));
    EXPECT_EQ(undoCaption(), "Undo New Recipe");
    fs::remove(dir + "Salad.txt");
    // An ordinary file in its place lets the same undo go ahead.
    files::writeAtomic(dir + "Salad.txt", "");
    choose("mu_Undo");
    EXPECT_FALSE(fs::exists(dir + "Salad.rcp"));
    EXPECT_FALSE(fs::exists(dir + "Salad.txt"));
    EXPECT_EQ(redoCaption(), "Redo New Recipe");
}

// A long random run of commands, all taken back, finds the files and the window as they
// were at the start; all done again, as they were at the end.
TEST_F(UndoTest, ALongRandomRunIsTakenBackAndDoneAgainWhole) {
    start();
    // A fixed seed makes the run, and any failure, the same on every execution.
    std::mt19937 rng(19);
    // Gives 0 to n-1; n must be at least 1, which is why each case checks a count first.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Selecting a recipe makes its missing instruction file: done here for every recipe,
    // so that selections during the run change no file.
    for (int i = 0; i < app->File1.count(); ++i) {
        app->File1.setListIndex(i);
        app->File1.raise(ui::Event::Click);
    }
    // Taken after the recipe clicks, so the instruction files they create are part of the starting
    // data.
    const State first = data();
    for (int round = 0; app->history.steps() < undo::History::Limit && round < 1000; ++round) {
        auto &l = app->TmpList;
        switch (pick(14)) {
        case 0: // add a catalogue item
            if (app->CatList.count() == 0) break;
            app->CatList.setListIndex(pick(app->CatList.count()));
            app->CatList.raise(ui::Event::Click);
            if (app->StdList.count() == 0) break;
            app->StdList.setListIndex(pick(app->StdList.count()));
            app->StdList.raise(ui::Event::Click);
            app->StdList.raise(ui::Event::DblClick);
            break;
        case 1:
            input("Item " + std::to_string(round));
            choose("mu_OneTime");
            break;
        case 2:
            if (l.count() == 0) break;
            l.setListIndex(pick(l.count()));
            l.raise(ui::Event::KeyDown, 46);
            break;
        case 3:
            if (l.count() == 0) break;
            // Ticking an entry already in the wanted state may make no step.
            l.tickByUser(pick(l.count()), pick(2) == 0);
            break;
        case 4:
            if (l.count() == 0) break;
            l.setListIndex(pick(l.count()));
            input("Changed " + std::to_string(round));
            l.raise(ui::Event::MouseDown, 2);
            break;
        case 5:
            if (app->CatList.count() == 0) break;
            app->CatList.setListIndex(pick(app->CatList.count()));
            app->CatList.raise(ui::Event::Click);
            // Names repeat every seven rounds, so duplicates arise and must make no step.
            input("New " + std::to_string(round % 7));
            choose("mu_NewItem");
            break;
        case 6:
            input("Category " + std::to_string(round % 5));
            choose("mu_NewCategory");
            break;
        case 7:
            // At least two categories are needed, so one always remains after a delete.
            if (app->CatList.count() < 2) break;
            app->CatList.setListIndex(pick(app->CatList.count()));
            app->CatList.raise(ui::Event::Click);
            button(Answer::Yes);
            button(Answer::Yes);
            choose("mu_DeleteCategory");
            break;
        case 8:
            if (app->CatList.count() == 0) break;
            app->CatList.setListIndex(pick(app->CatList.count()));
            app->CatList.raise(ui::Event::Click);
            if (app->StdList.count() == 0) break;
            app->StdList.setListIndex(pick(app->StdList.count()));
            app->StdList.raise(ui::Event::Click);
            if (pick(2) == 0) {
                button(Answer::Yes);
                choose("mu_DeleteItem");
            } else {
                choose("mu_EditItem");
                app->CatList.setListIndex(pick(app->CatList.count()));
                app->CatList.raise(ui::Event::Click);
                app->CatList.raise(ui::Event::DblClick);
            }
            break;
        case 9:
            // Only one round in four of this case clears the list or purges.
            if (pick(4) != 0) break;
            button(Answer::Yes);
            choose(pick(2) == 0 ? "mu_ClearList" : "MU_Purge");
            break;
        case 10:
            input("Recipe " + std::to_string(round % 4));
            choose("mu_NewRecipe");
            break;
        case 11:
            if (app->File1.count() == 0) break;
            app->File1.setListIndex(pick(app->File1.count()));
            app->File1.raise(ui::Event::Click);
            button(Answer::Yes);
            choose(pick(2) == 0 ? "mu_GetIngredientList" : "mu_DeleteRecipe");
            break;
        case 12:
            if (app->File1.count() == 0 || l.count() == 0) break;
            app->File1.setListIndex(pick(app->File1.count()));
            app->File1.raise(ui::Event::Click);
            button(Answer::Yes);
            choose("mu_SaveIngredientList");
            break;
        case 13:
            if (pick(3) != 0) break;
            // Switches to whichever list is not current.
            file(dir + (app->g.CurrentListName == "Party" ? "My Shopping List.gcl" : "Party.gcl"));
            choose("mu_SelectList");
            break;
        }
        // Every queued answer must be used in its round; a leftover would be taken by a later
        // command.
        ASSERT_EQ(platform->dialogs.pending(), 0u) << "round " << round;
    }
    ASSERT_EQ(app->history.steps(), undo::History::Limit);
    const State last = data();
    while (app->history.canUndo())
        choose("mu_Undo");
    // data() is compared, not state(), because selections and shown texts after many undos need
    // not match the start.
    EXPECT_EQ(data(), first);
    while (app->history.canRedo())
        choose("mu_Redo");
    EXPECT_EQ(data(), last);
}

} // namespace

namespace {

// The memory a hundred steps hold over a list of 20,000 entries and a catalogue of 30,000
// items: each step keeps what changed, not copies of the list or the files.
TEST_F(UndoTest, AHundredStepsOverALargeListAndCatalogueHoldLittleMemory) {
    std::string categories, items;
    std::vector<std::string> list;
    for (int c = 0; c < 500; ++c)
        categories += text::fixed30("Aisle " + std::to_string(c));
    for (int i = 0; i < 30000; ++i) {
        // 7919 spreads items over the 500 aisles: item 1 goes to Aisle 419, item 2 to Aisle 338.
        const std::string category = "Aisle " + std::to_string((i * 7919) % 500);
        const std::string item = "Item number " + std::to_string(i);
        items += catalogue::ItemRecord::make(category, item).bytes();
        // The first 20,000 items go on the list; every seventh, counting from item 0, is ticked.
        if (i < 20000) list.push_back((i % 7 == 0 ? "*" : "") + category + "\xB0 " + item);
    }
    files::writeAtomic(dir + "category.lst", categories);
    files::writeAtomic(dir + "std_item.lst", items);
    files::writeAtomic(dir + "My Shopping List.gcl", files::joinLines(list));
    launch();
    ASSERT_EQ(app->TmpList.count(), 20000);

    // uordblks is the heap in use by malloc; its growth over the loop measures what the steps
    // hold.
    const std::size_t heapBefore = mallinfo2().uordblks;
    auto &l = app->TmpList;
    for (int i = 0; app->history.steps() < undo::History::Limit; ++i) {
        switch (i % 10) {
        case 0: // a category's items become orphans, and the purge removes them
            // The modulo follows the category count, which falls as categories are deleted.
            app->CatList.setListIndex(i % app->CatList.count());
            app->CatList.raise(ui::Event::Click);
            button(Answer::Yes);
            button(Answer::Yes);
            choose("mu_DeleteCategory");
            button(Answer::Yes);
            choose("MU_Purge");
            break;
        case 1:
            app->CatList.setListIndex(i % app->CatList.count());
            app->CatList.raise(ui::Event::Click);
            input("Renamed " + std::to_string(i));
            choose("mu_EditCategory");
            break;
        case 2:
            app->CatList.setListIndex(i % app->CatList.count());
            app->CatList.raise(ui::Event::Click);
            app->StdList.setListIndex(0);
            app->StdList.raise(ui::Event::Click);
            choose("mu_EditItem");
            app->CatList.setListIndex((i + 1) % app->CatList.count());
            app->CatList.raise(ui::Event::Click);
            app->CatList.raise(ui::Event::DblClick);
            break;
        case 3:
            button(Answer::Yes);
            choose("mu_ClearList");
            choose("mu_Undo"); // the list is back; the redo step goes with the next one
            break;
        case 4:
        case 5:
            // The list starts with 20,000 entries, so its count stays above zero through these
            // removals.
            l.setListIndex(i % l.count());
            l.raise(ui::Event::KeyDown, 46);
            break;
        case 6:
            input("Extra " + std::to_string(i));
            choose("mu_OneTime");
            break;
        default:
            // Flips the entry's tick, so each of these rounds makes a step.
            l.tickByUser(i % l.count(), !l.ticked(i % l.count()));
            break;
        }
        ASSERT_EQ(platform->dialogs.pending(), 0u) << i;
    }
    // 10 << 20 is 10,485,760 bytes.
    constexpr std::size_t TenMiB = 10u << 20;
    // Both figures go into the test's recorded properties, which show in gtest's output files.
    RecordProperty("history_bytes", std::to_string(app->history.memoryUse()));
    RecordProperty("heap_growth_bytes", std::to_string(mallinfo2().uordblks - heapBefore));
    EXPECT_LT(app->history.memoryUse(), TenMiB);
    EXPECT_LT(mallinfo2().uordblks - heapBefore, TenMiB);
    // And all of it can still be taken back.
    while (app->history.canUndo())
        choose("mu_Undo");
    // After all undos the catalogue files match what was written before launch, byte for byte.
    EXPECT_EQ(files::readAll(dir + "std_item.lst"), items);
    EXPECT_EQ(files::readAll(dir + "category.lst"), categories);
    EXPECT_EQ(l.count(), 20000);
}

// A merge puts entries in place of a range and adds others at their sorted places: taken
// back, the list is as it was; done again, as it became.
TEST(ListJournal, RangesReplacedAreTakenBackAndDoneAgain) {
    // A list box filled directly, with no window around it.
    ui::ListBox list("TmpList", true, true);
    std::vector<ui::ListBox::Entry> start;
    // 200 entries, Entry 1000 to Entry 1199, every third ticked.
    for (int i = 0; i < 200; ++i)
        start.push_back({"Entry " + std::to_string(1000 + i), i % 3 == 0});
    list.addItems(start);
    undo::ListJournal journal(list, nullptr);
    std::vector<undo::ListOp> ops;
    // Changes made to the list from here until stop() are recorded into ops.
    journal.start(ops);
    // Five entries from index 10 are replaced by two.
    list.replaceRange(10, 5, {{"Entry 1010", true}, {"Entry 1012", false}});
    // A hundred entries from index 50 are removed with nothing put in their place.
    list.replaceRange(50, 100, {}); // many at once
    list.addItems({{"Entry 1005x"}, {"Entry 1199"}, {"A first"}});
    journal.stop();
    const auto texts = [&] {
        std::vector<std::pair<std::string, bool>> r;
        for (const auto &e : list.entries())
            r.emplace_back(e.text, e.ticked);
        return r;
    };
    const auto after = texts();
    // Undo alone must bring back the original 200 entries and their ticks; redo must give the list
    // as it was at stop().
    journal.undo(ops);
    std::vector<std::pair<std::string, bool>> before;
    for (const auto &e : start)
        before.emplace_back(e.text, e.ticked);
    EXPECT_EQ(texts(), before);
    journal.redo(ops);
    EXPECT_EQ(texts(), after);
}

} // namespace
