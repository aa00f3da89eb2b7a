// Instructions that cannot be read are reported, never shown as another recipe's text and
// never written over. The permissions only bind an ordinary user, so the steps run in a
// child process that gives up root's rights when the tests run as root.
#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

class RecipeUnreadableTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        files::writeAtomic(dir + "Cake.rcp", "");
        files::writeAtomic(dir + "Cake.txt", "Mix.\r\n");
        files::writeAtomic(dir + "Soup.rcp", "");
        files::writeAtomic(dir + "Soup.txt", "Boil water. Add salt.\r\n");
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(dir.c_str(), Nobody, Nobody), 0);
            for (const char *name : {"Cake.rcp", "Cake.txt", "Soup.rcp", "Soup.txt"})
                ASSERT_EQ(::chown((dir + name).c_str(), Nobody, Nobody), 0);
        }
    }

    // The steps, as an ordinary user; the exit status counts the checks that failed.
    [[noreturn]] void runSteps(mode_t soupMode) {
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(100);
        ::chmod((dir + "Soup.txt").c_str(), soupMode);
        int failed = 0;
        auto check = [&](bool ok, const char *what) {
            if (!ok) {
                std::fprintf(stderr, "failed: %s\n", what);
                ++failed;
            }
        };
        std::ostringstream transcript;
        headless::HeadlessPlatform platform(transcript, dir);
        MainScreen app(platform.platform, dir);
        app.form.raise(ui::Event::Load);
        app.menu.choose("mu_ShowRecipeCollection");
        auto select = [&](const char *recipe) {
            app.File1.setListIndex(app.recipes.indexOfRecipe(recipe));
            app.File1.raise(ui::Event::Click);
        };
        select("Cake");
        check(app.EditorBox.text() == "Mix.\r\n", "Cake's instructions shown");
        select("Soup");
        check(transcript.str().find("error 70 ") != std::string::npos, "the failed read reported");
        check(app.EditorBox.text().empty(), "the box shows no other recipe's text");
        check(!app.EditorBox.enabled(), "the box takes no typing");
        check(app.g.CurrentRecipe == "Soup", "Soup is current");
        // Text that reaches the box all the same is not written over Soup's instructions.
        app.EditorBox.setText("Add pepper.");
        app.EditorBox.raise(ui::Event::Change);
        select("Cake");
        check(app.EditorBox.text() == "Mix.\r\n" && app.EditorBox.enabled(), "Cake shown again");
        select("Soup");
        app.menu.choose("mu_ShowItemLists");
        app.requestClose();
        ::_exit(failed);
    }
};

TEST_F(RecipeUnreadableTest, InstructionsThatCannotBeReadAreReportedAndKept) {
    for (mode_t mode : {0200, 0000}) {
        SCOPED_TRACE(mode);
        EXPECT_EXIT(runSteps(mode), ::testing::ExitedWithCode(0), "");
        ASSERT_EQ(::chmod((dir + "Soup.txt").c_str(), 0600), 0);
        EXPECT_EQ(files::readAll(dir + "Soup.txt"), "Boil water. Add salt.\r\n");
        EXPECT_EQ(files::readAll(dir + "Cake.txt"), "Mix.\r\n");
    }
}

} // namespace
