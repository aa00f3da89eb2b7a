// A run over every recipe's page tells in the status bar how far it has come, and leaves
// the bar and the pointer as the run's last selection leaves them.
#include "scripted_screen.h"
#include "temp_folder.h"

#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class PageRunProgress : public TempFolderTest, protected ScriptedScreen {
  protected:
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }
};

TEST_F(PageRunProgress, TheStatusBarCountsThePagesAndShowsTheRecipeAfterwards) {
    for (const char *recipe : {"Pie", "Soup", "Stew"})
        files::writeAtomic(dir + recipe + ".rcp", "");
    startScreen(dir, {});
    app->menu.choose("mu_ShowRecipeCollection");
    std::vector<std::string> seen;
    app->StatusBar1.changed.connect([&] { seen.push_back(app->StatusBar1.panels[0].text); });
    answerFile(dir + "webpages/index.htm");
    app->menu.choose("mu_MakeAll");
    for (const char *step : {"Making pages: 1 of 3", "Making pages: 3 of 3"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step;
    ASSERT_TRUE(files::exists(dir + "webpages/stew.htm")) << transcript.str();
    EXPECT_EQ(app->StatusBar1.panels[0].text.find("Making pages"), std::string::npos);
    // What the last selection showed before the count replaced it.
    const auto last = std::find(seen.begin(), seen.end(), "Making pages: 3 of 3");
    ASSERT_NE(last, seen.begin());
    EXPECT_EQ(app->StatusBar1.panels[0].text, *(last - 1));
    EXPECT_FALSE(app->form.busyPointer());
    app.reset();
}

TEST_F(PageRunProgress, StartUpMakesTheFolderThePagesGoToAndKeepsAFileOfThatName) {
    startScreen(dir, {});
    EXPECT_TRUE(std::filesystem::is_directory(dir + "webpages"));
    EXPECT_EQ(std::string(text::trim(app->config.field(cfg::WebFolder))), dir + "webpages/");
    app.reset();

    std::filesystem::remove(dir + "webpages");
    files::writeAtomic(dir + "webpages", "a file");
    startScreen(dir, {});
    EXPECT_EQ(files::readAll(dir + "webpages"), "a file");
    EXPECT_EQ(transcript.str().find("error"), std::string::npos) << transcript.str();
    app.reset();
}

} // namespace
