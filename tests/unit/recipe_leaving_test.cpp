// Typed recipe instructions survive every way of ending the program: the close box, and
// the end a signal or the session asks for, which may ask nothing.
#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class RecipeLeavingTest : public TempFolderTest {
  protected:
    // Makes a data folder holding recipe Pie, with an empty ingredient file and a one-line
    // instruction file that ends in CRLF. It then builds a headless platform that writes to
    // transcript, and a MainScreen over that folder.
    void SetUp() override {
        TempFolderTest::SetUp();
        files::writeAtomic(dir + "Pie.rcp", "");
        files::writeAtomic(dir + "Pie.txt", "Bake.\r\n");
        platform = std::make_unique<headless::HeadlessPlatform>(transcript, dir);
        app = std::make_unique<MainScreen>(platform->platform, dir);
    }
    void TearDown() override {
        // The screen is destroyed before the base TearDown runs, so it is gone before the temp
        // folder is dealt with.
        app.reset();
        TempFolderTest::TearDown();
    }
    // Loads the form, shows the recipe collection, selects Pie in File1 by its list index and
    // clicks it. It then sets the editor text and raises Change so the screen takes it as typed;
    // the test writes nothing to the file itself.
    void typeIntoPie(const std::string &text) {
        app->form.raise(ui::Event::Load);
        app->menu.choose("mu_ShowRecipeCollection");
        app->File1.setListIndex(app->recipes.indexOfRecipe("Pie"));
        app->File1.raise(ui::Event::Click);
        app->EditorBox.setText(text);
        app->EditorBox.raise(ui::Event::Change);
    }

    std::ostringstream transcript;
    std::unique_ptr<headless::HeadlessPlatform> platform;
    std::unique_ptr<MainScreen> app;
};

TEST_F(RecipeLeavingTest, CloseBoxWritesTypedInstructions) {
    typeIntoPie("Bake, then rest.");
    // The close must be allowed, and the file then holds exactly the typed text with CRLF added.
    EXPECT_TRUE(app->requestClose());
    EXPECT_EQ(files::readAll(dir + "Pie.txt"), "Bake, then rest.\r\n");
}

TEST_F(RecipeLeavingTest, UnattendedEndWritesTypedInstructions) {
    typeIntoPie("Bake, then rest.");
    // Ending with no one present must give an empty result and save the same text the close box
    // saves.
    EXPECT_TRUE(app->endUnattended().empty());
    EXPECT_EQ(files::readAll(dir + "Pie.txt"), "Bake, then rest.\r\n");
}

} // namespace
