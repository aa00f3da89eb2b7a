// Every writer of the application meets a file it cannot replace (a folder stands where
// the file goes): the command reports the error, the application goes on, and no
// temporary file of the failed write is left behind.
#include "scripted_screen.h"
#include "temp_folder.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Starts a fresh screen on the temporary folder for each case and checks, after each failed write,
// the transcript, the blocking folder and the leftover temporary files.
class WriterErrors : public TempFolderTest, protected ScriptedScreen {
  protected:
    void TearDown() override {
        // The application is destroyed before the folder is removed, so it holds nothing inside
        // the folder while it is deleted.
        app.reset();
        TempFolderTest::TearDown();
    }
    void answerInput(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        // Queues the text the next input prompt receives.
        headless->dialogs.queue(a);
    }
    void blockWith(const std::string &name) {
        fs::remove(dir + name);
        // The file is removed first, then a non-empty folder takes its place, so the write cannot
        // replace it.
        fs::create_directories(dir + name + "/inside"); // not empty: no rename replaces it
    }
    std::vector<std::string> temporaries() {
        std::vector<std::string> found;
        for (const auto &e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string().starts_with(".gcsave-"))
                found.push_back(e.path().string());
        return found;
    }
};

TEST_F(WriterErrors, EveryWriterReportsAFolderInItsPlaceAndLeavesNoTemporary) {
    struct Case {
        const char *writer;
        const char *blocked; // the file's path in the data folder
        std::function<void()> run;
        const char *report; // in the transcript
    };
    // Ingredients report "Unable to save" with the recipe name. The other writers go through the
    // guard's "error " report.
    const Case cases[] = {
        {"settings", "gc32.cfg", [this] { app->menu.choose("mu_FontToggle"); }, "error "},
        {"today's list", "My Shopping List.gcl",
         [this] {
             // Answering No to the unsaved-list question keeps the application open, which the
             // ended() check below relies on.
             answer(platform::Answer::No); // stay when the list cannot be saved
             app->menu.choose("MU_File_Exit");
         },
         "error "},
        {"ingredients", "Soup.rcp",
         [this] {
             app->menu.choose("mu_ShowRecipeCollection");
             answerInput("Soup");
             app->menu.choose("mu_NewRecipe");
         },
         "Unable to save Soup"},
        {"instructions", "Pie.txt",
         [this] {
             app->menu.choose("mu_ShowRecipeCollection");
             app->File1.setListIndex(0);
             app->File1.raise(ui::Event::Click);
             // Pie.txt is blocked only after the recipe is loaded, so reading it still works.
             // Changing the editor text and then switching views triggers the save.
             blockWith("Pie.txt");
             app->EditorBox.setText("Bake longer.");
             app->EditorBox.raise(ui::Event::Change);
             app->menu.choose("mu_ShowItemLists");
         },
         "error "},
        {"page", "webpages/pie.htm",
         [this] {
             app->menu.choose("mu_ShowRecipeCollection");
             app->File1.setListIndex(0);
             app->File1.raise(ui::Event::Click);
             // The page path is answered to the file prompt that the make-page command shows.
             answerFile(dir + "webpages/pie.htm");
             app->menu.choose("mu_MakeWebPage");
         },
         "error "},
        {"export", "export.txt",
         [this] {
             answer(platform::Answer::Ok);
             app->menu.choose("mu_export");
         },
         "error "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer);
        // Each case starts from an empty folder holding only the Pie recipe, so no case sees
        // another case's files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        files::writeAtomic(dir + "Pie.rcp", "");
        files::writeAtomic(dir + "Pie.txt", "Bake.\r\n");
        startScreen(dir, {"Dairy\xB0 Milk"});
        transcript.str("");
        // Pie.txt is skipped here because that case blocks it itself, after loading.
        if (std::string(c.blocked) != "Pie.txt") blockWith(c.blocked);
        c.run();
        EXPECT_NE(transcript.str().find(c.report), std::string::npos) << transcript.str();
        EXPECT_TRUE(fs::is_directory(dir + c.blocked));
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
        // The application must still be running after the reported failure.
        EXPECT_FALSE(app->ended());
        app.reset();
    }
}

} // namespace
