// The recipe commands against standalone control models and a temporary data folder:
// which files they write, what today's list and EditorBox show, and where typed
// instructions go.
#include "catalogue/catalogue.h"
#include "platform/files.h"
#include "recipes/recipes.h"
#include "shopping_list/today_list.h"

#include "tests/unit/recipe_subsystems.h"
#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Dialogs that answer from a queue and remember what they showed.
class FakeDialogs : public platform::Dialogs {
  public:
    // Each input() call pops the front entry, so the queue order must match the order in which the
    // command asks its questions.
    std::deque<std::optional<std::string>> inputs;
    std::deque<platform::Answer> buttons;
    std::vector<platform::MessageBox> shown;

    // Every box is recorded in shown, OK-only ones included, so tests can index them in order.
    // OK-only boxes are answered Ok without using the buttons queue. Any other box with no queued
    // answer fails the test and is answered No.
    platform::Answer message(const platform::MessageBox &box) override {
        shown.push_back(box);
        if (box.buttons == platform::Buttons::OK) return platform::Answer::Ok;
        EXPECT_FALSE(buttons.empty()) << box.text;
        if (buttons.empty()) return platform::Answer::No;
        auto a = buttons.front();
        buttons.pop_front();
        return a;
    }
    // The prompt arguments are ignored. An empty queue fails the test and answers nullopt, as a
    // cancelled input would.
    std::optional<std::string> input(const std::string &, const std::string &,
                                     const std::string &) override {
        EXPECT_FALSE(inputs.empty());
        if (inputs.empty()) return std::nullopt;
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
    // The remaining dialogs answer with an empty optional, and error() does nothing, so these
    // tests see only message and input calls.
    std::optional<std::string> openFile(const platform::FileDialog &) override { return {}; }
    std::optional<std::string> saveFile(const platform::FileDialog &) override { return {}; }
    std::optional<long> colour(long) override { return {}; }
    std::optional<platform::FontChoice> font(const std::string &, double) override { return {}; }
    void error(int, const std::string &) override {}
};

class RecipesTest : public TempFolderTest, public RecipeSubsystems {
  protected:
    // The temporary folder must exist before build(), because the subsystems are built over dir.
    void SetUp() override {
        TempFolderTest::SetUp();
        build(dir, dialogs);
    }

    void write(const std::string &name, const std::string &content) {
        files::writeAtomic(dir + name, content);
    }
    std::string read(const std::string &name) { return files::readAll(dir + name); }
    bool exists(const std::string &name) { return files::exists(dir + name); }
    // Drops the last four characters to get the recipe name, for example "Pie.rcp" becomes "Pie".
    // It then selects that row and calls the click handler directly, without raising an event.
    void click(const std::string &fileName) {
        File1.setListIndex(recipes->indexOfRecipe(fileName.substr(0, fileName.size() - 4)));
        recipes->File1_Click();
    }
    // Sets RecipeTextChanged by hand, because setText raises no Change event here.
    void type(const std::string &text) {
        EditorBox.setText(text);
        RecipeTextChanged = true;
    }
    // Only the entry texts are kept; tick state is dropped.
    std::vector<std::string> list() const {
        std::vector<std::string> r;
        for (const auto &e : TmpList.entries())
            r.push_back(e.text);
        return r;
    }

    FakeDialogs dialogs;
};

// A missing recipe file is created empty and adds nothing to the list. For Pie, "  Dairy° milk"
// matches the listed "Dairy° milk" and apples are added only once. That leaves 3 entries, with the
// space-led flour sorted first. A second read changes nothing.
TEST_F(RecipesTest, ReadMacAddsMissingLinesOnceAndCreatesAMissingFile) {
    recipes->ReadMac("Nothing");
    EXPECT_TRUE(exists("Nothing.rcp"));
    EXPECT_TRUE(list().empty());

    TmpList.addItem("Dairy\xB0 milk");
    write("Pie.rcp",
          "  Dairy\xB0 milk\r\nFruit\xB0 apples\r\n  Baking\xB0 flour\r\nFruit\xB0 apples\r\n");
    recipes->ReadMac("Pie");
    const std::vector<std::string> expected = {"  Baking\xB0 flour", "Dairy\xB0 milk",
                                               "Fruit\xB0 apples"};
    EXPECT_EQ(list(), expected);
    EXPECT_EQ(StatusBar1.panels[1].text, "3 Items listed for: My Shopping List");
    recipes->ReadMac("Pie");
    EXPECT_EQ(list(), expected);
}

// The expected file shows how entries are written. " Dairy° milk " is trimmed, the tick on apples
// is not written, and the blank entry is skipped. Each line ends in CR LF.
TEST_F(RecipesTest, SaveMacWritesTrimmedEntriesWithoutTicksAndSkipsBlankOnes) {
    TmpList.addItem(" Dairy\xB0 milk ");
    TmpList.addItem("Fruit\xB0 apples", true);
    TmpList.addItem("   ");
    TmpList.addItem("special\xB0 candles");
    ASSERT_TRUE(recipes->SaveMac("Pie"));
    EXPECT_EQ(read("Pie.rcp"), "Dairy\xB0 milk\r\nFruit\xB0 apples\r\nspecial\xB0 candles\r\n");
    EXPECT_EQ(TmpList.listIndex(), 3);
}

// Exactly one box is expected, with no icon. No recipe becomes current, and the folder stays
// empty, so no partial .rcp or .txt is left behind.
TEST_F(RecipesTest, SaveMacFailureIsReportedAndNewRecipeStopsThere) {
    // A name longer than a file name may be: the save fails, whoever runs the test.
    dialogs.inputs = {std::string(300, 'x')};
    recipes->newRecipe();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Error saving recipe...");
    EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::None);
    EXPECT_EQ(dialogs.shown[0].text,
              "Unable to save " + std::string(300, 'x') +
                  "\r\n\r\nPlease try again, making sure the name contains only letters, "
                  "numbers, or spaces, and does not contain any punctuation.");
    EXPECT_EQ(CurrentRecipe, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// Leading blanks survive the read but not the save. "  Bake it.\r\nEat it. " is written as "Bake
// it.\r\nEat it.\r\n", with one line end added at the end. The status panel shows the name with a
// blank on each side.
TEST_F(RecipesTest, InstructionsRoundTripAddingOneLineEnd) {
    write("Pie.rcp", "");
    write("Pie.txt", "  Bake it.\r\n");
    recipes->refreshFile1();
    click("Pie.rcp");
    EXPECT_EQ(EditorBox.text(), "  Bake it.\r\n");
    EXPECT_TRUE(menu.item("mu_ClipNotes").enabled);
    EXPECT_EQ(StatusBar1.panels[0].text, " Pie ");
    type(EditorBox.text() + "Eat it. ");
    recipes->saveChangedInstructions();
    EXPECT_EQ(read("Pie.txt"), "Bake it.\r\nEat it.\r\n");
    EXPECT_FALSE(RecipeTextChanged);
}

// With no current recipe, the save writes nothing and keeps the changed flag set. The
// exists(".txt") check shows that no file is made for an empty name. The waiting text then goes to
// A when it is first selected. Text typed afterwards goes to A, the previous recipe, before B is
// loaded.
TEST_F(RecipesTest, TypedInstructionsGoToThePreviousRecipeOrWithNoneToTheSelectedOne) {
    write("A.rcp", "");
    write("B.rcp", "");
    write("B.txt", "b\r\n");
    recipes->refreshFile1();
    type("for the first");
    recipes->saveChangedInstructions(); // no recipe yet: nothing is written, the text waits
    EXPECT_TRUE(RecipeTextChanged);
    EXPECT_FALSE(exists(".txt"));
    click("A.rcp");
    EXPECT_EQ(read("A.txt"), "for the first\r\n");
    type("changed A");
    click("B.rcp");
    EXPECT_EQ(read("A.txt"), "changed A\r\n");
    EXPECT_EQ(EditorBox.text(), "b\r\n");
    EXPECT_EQ(CurrentRecipe, "B");
}

// The new recipe's .rcp gets today's list, and its .txt gets the text typed beforehand. The name
// is trimmed but keeps its dashes and brackets. Apple.txt staying absent shows that no other
// recipe was visited.
TEST_F(RecipesTest, NewRecipeSelectsItDirectlyAndTouchesNoOtherRecipe) {
    write("Apple.rcp", "x\r\n"); // no instruction file: the walk from the top would make one
    write("Zucchini.rcp", "");
    TmpList.addItem("Dairy\xB0 milk");
    dialogs.inputs = {std::string("  Main Dish - [Pie] ")};
    type("typed with nothing selected");
    recipes->newRecipe();
    EXPECT_EQ(read("Main Dish - [Pie].rcp"), "Dairy\xB0 milk\r\n");
    EXPECT_EQ(read("Main Dish - [Pie].txt"), "typed with nothing selected\r\n");
    EXPECT_FALSE(exists("Apple.txt"));
    EXPECT_EQ(File1.currentText(), "Main Dish - [Pie].rcp");
    EXPECT_EQ(CurrentRecipe, "Main Dish - [Pie]");
}

// A new recipe named like an existing one rewrites its .rcp from today's list, which is empty
// here. Its .txt is kept and shown. " ** " becomes "__". A name of only blanks creates nothing, so
// the count stays at Pie and __.
TEST_F(RecipesTest, NewRecipeOverAnExistingOneKeepsItsInstructions) {
    write("Pie.rcp", "old\r\n");
    write("Pie.txt", "keep me\r\n");
    dialogs.inputs = {std::string("Pie"), std::string(" ** ")};
    recipes->newRecipe();
    EXPECT_EQ(read("Pie.rcp"), "");
    EXPECT_EQ(EditorBox.text(), "keep me\r\n");
    recipes->newRecipe(); // becomes "__", a legal name
    EXPECT_TRUE(exists("__.rcp"));
    dialogs.inputs = {std::string("   ")};
    recipes->newRecipe();
    EXPECT_EQ(File1.count(), 2);
}

// There are three inputs for three renames. "Cake" is refused with "Name in use" and Cake.rcp is
// untouched. A blank name leaves Pie as it is. "Apple: Pie" becomes "Apple- Pie", and both files
// move. The typed text lands in the renamed .txt.
TEST_F(RecipesTest, RenameMovesBothFilesAndRefusesAnotherRecipesName) {
    write("Pie.rcp", "p\r\n");
    write("Pie.txt", "bake\r\n");
    write("Cake.rcp", "c\r\n");
    recipes->refreshFile1();
    click("Pie.rcp");
    dialogs.inputs = {std::string("Cake"), std::string("   "), std::string("Apple: Pie")};
    recipes->renameRecipe();
    EXPECT_EQ(dialogs.shown.back().title, "Name in use");
    EXPECT_EQ(read("Cake.rcp"), "c\r\n");
    recipes->renameRecipe();
    EXPECT_TRUE(exists("Pie.rcp"));
    type("bake longer");
    recipes->renameRecipe();
    EXPECT_FALSE(exists("Pie.rcp"));
    EXPECT_FALSE(exists("Pie.txt"));
    EXPECT_EQ(read("Apple- Pie.rcp"), "p\r\n");
    EXPECT_EQ(read("Apple- Pie.txt"), "bake longer\r\n");
    EXPECT_EQ(File1.currentText(), "Apple- Pie.rcp");
    EXPECT_EQ(StatusBar1.panels[0].text, " Apple- Pie ");
}

// Renaming pie to Pie is not refused as a name in use. A new "pie" then becomes a second recipe,
// shown with an empty editor because its instructions moved with the rename.
TEST_F(RecipesTest, NamesDifferingInCaseAreTwoRecipes) {
    write("pie.rcp", "lower\r\n");
    write("pie.txt", "lower\r\n");
    recipes->refreshFile1();
    click("pie.rcp");
    dialogs.inputs = {std::string("Pie")};
    recipes->renameRecipe();
    EXPECT_EQ(read("Pie.rcp"), "lower\r\n");
    dialogs.inputs = {std::string("pie")};
    recipes->newRecipe();
    EXPECT_EQ(File1.count(), 2);
    EXPECT_EQ(File1.currentText(), "pie.rcp");
    EXPECT_EQ(EditorBox.text(), "");
}

// Pie.txt is removed after the click, so the delete runs with no instruction file. The first
// delete is answered No and keeps Pie.rcp. On the second, typed text is discarded rather than
// saved, and every piece of recipe state is cleared.
TEST_F(RecipesTest, DeleteRemovesBothFilesEvenWithoutInstructions) {
    write("Pie.rcp", "p\r\n");
    recipes->refreshFile1();
    click("Pie.rcp");
    std::filesystem::remove(dir + "Pie.txt");
    dialogs.buttons = {platform::Answer::No, platform::Answer::Yes};
    recipes->deleteRecipe();
    EXPECT_TRUE(exists("Pie.rcp"));
    type("discarded");
    recipes->deleteRecipe();
    EXPECT_EQ(dialogs.shown.back().text, "Delete recipe: Pie ?");
    EXPECT_FALSE(exists("Pie.rcp"));
    EXPECT_FALSE(exists("Pie.txt"));
    EXPECT_EQ(File1.count(), 0);
    EXPECT_EQ(CurrentRecipe, "");
    EXPECT_EQ(EditorBox.text(), "");
    EXPECT_FALSE(RecipeTextChanged);
    EXPECT_EQ(StatusBar1.panels[0].text, "(No Recipe Selected)");
}

// The first three boxes are OK-only, so they use no queued buttons. The messages come from get
// with no recipe, save with no recipe, and save with an empty list. After that, the two Yes
// answers confirm the add and the save. The save writes the list sorted, milk before apples.
TEST_F(RecipesTest, IngredientCommandsNeedARecipeAndAList) {
    recipes->getIngredientList();
    recipes->saveIngredientList();
    write("Pie.rcp", "Fruit\xB0 apples\r\n");
    recipes->refreshFile1();
    click("Pie.rcp");
    recipes->saveIngredientList();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "Please pick a recipe.");
    EXPECT_EQ(dialogs.shown[1].text, "Please provide a name.");
    EXPECT_EQ(dialogs.shown[2].text, "Please build a list to record.");
    EXPECT_EQ(read("Pie.rcp"), "Fruit\xB0 apples\r\n");

    dialogs.buttons = {platform::Answer::Yes, platform::Answer::Yes};
    recipes->getIngredientList();
    EXPECT_EQ(dialogs.shown.back().text, "Add Pie ingredients to My Shopping List ?");
    TmpList.addItem("Dairy\xB0 milk");
    recipes->saveIngredientList();
    EXPECT_EQ(dialogs.shown.back().text,
              "Save the current contents of My Shopping List as \r\nthe Pie ingredient list?");
    EXPECT_EQ(read("Pie.rcp"), "Dairy\xB0 milk\r\nFruit\xB0 apples\r\n");
}

} // namespace
