// Every writer of the application in a data folder whose path Windows-1252 cannot hold:
// each writes where it should, a file kept as a symbolic link to another folder stays a
// link and its target gets the new content, and no temporary file is left behind.
#include "platform/files.h"
#include "platform/text.h"

#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

class WritersOnDiskTest : public TempFolderTest, public ScriptedScreen {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        real = dir + "Дмитрий/josé/";
        fs::create_directories(real + "pages");
        fs::create_directories(dir + "synced");
        held = files::holdFolder(real);
    }
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }
    static std::string readRaw(const std::string &fsPath) {
        std::ifstream in(fsPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeRaw(const std::string &fsPath, const std::string &content) {
        std::ofstream(fsPath, std::ios::binary) << content;
    }
    // Names of temporary files left anywhere under the test's folder.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> r;
        for (const auto &e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string().starts_with(".gcsave")) r.push_back(e.path());
        return r;
    }

    std::string real; // the data folder as the file system names it
    std::string held; // and as the application holds it
};

TEST_F(WritersOnDiskTest, EveryWriterKeepsLinksInAFolderWindows1252CannotHold) {
    writeRaw(real + "Crème.rcp", "");
    writeRaw(real + "Crème.txt", "Whisk.\r\n");
    writeRaw(real + "category.lst", text::fixed30("Dairy"));
    writeRaw(real + "std_item.lst", text::fixed30("Dairy") + text::fixed30("Cr\xE8me fra\xEE"
                                                                           "che"));
    struct Writer {
        const char *file; // as the file system names it, in the data folder
        std::function<void()> write;
    };
    const Writer writers[] = {
        {"gc32.cfg", [&] { app->SaveConfig(); }},
        {"My Shopping List.gcl", [&] { app->today.SaveListFile(); }},
        {"Crème.rcp", [&] { app->recipes.SaveMac("Cr\xE8me"); }},
        {"Crème.txt",
         [&] {
             app->EditorBox.setText("Whisk hard.");
             app->EditorBox.raise(ui::Event::Change);
             app->recipes.saveChangedInstructions();
         }},
        {"pages/crème.htm",
         [&] {
             answerFile(held + "pages/index.htm");
             app->webPages.makeSingleWebPage();
         }},
        {"export.txt",
         [&] {
             answer(platform::Answer::Ok);
             app->exchange.exportCatalogue();
         }},
    };
    startScreen(held, {"Dairy\xB0 Cr\xE8me fra\xEE"
                       "che"});
    app->menu.choose("mu_ShowRecipeCollection");
    app->recipes.selectRecipe("Cr\xE8me");
    ASSERT_EQ(app->EditorBox.text(), "Whisk.\r\n");
    for (const auto &w : writers) {
        SCOPED_TRACE(w.file);
        const std::string path = real + w.file;
        const std::string target = dir + "synced/" + fs::path(w.file).filename().string();
        if (fs::exists(path))
            fs::rename(path, target);
        else
            writeRaw(target, "");
        fs::create_symlink(target, path);

        w.write();
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_NE(readRaw(target), "") << "the link's target gets the new content";
    }
    EXPECT_EQ(readRaw(dir + "synced/My Shopping List.gcl"), "Dairy\xB0 Cr\xE8me fra\xEE"
                                                            "che\r\n");
    EXPECT_EQ(readRaw(dir + "synced/Crème.txt"), "Whisk hard.\r\n");
    EXPECT_TRUE(leftovers().empty());

    // The settings read back to the same paths: they name the held folder, whose files
    // are the real folder's.
    EXPECT_TRUE(app->requestClose());
    const ConfigRecord stored = app->config;
    app.reset();
    startScreen(held, {});
    const std::string webFolder(text::trim(app->config.field(cfg::WebFolder)));
    EXPECT_EQ(webFolder, held + "pages/");
    EXPECT_EQ(app->config.field(cfg::WebFolder), stored.field(cfg::WebFolder));
    EXPECT_TRUE(files::isDirectory(webFolder));
}

} // namespace
