// Today's list saved as you go and changes on disk brought in, on the headless platform:
// time passes when the test says so and notices of changes arrive when it delivers them.
// Two copies of the application on one data folder stand for two computers sharing it.
#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

// One running copy of the application on a data folder.
struct Copy {
    explicit Copy(const std::string &folder)
        : platform(std::make_unique<headless::HeadlessPlatform>(transcript, folder)),
          app(std::make_unique<MainScreen>(platform->platform, folder)) {
        app->Form_Load();
    }
    void answer(platform::Answer button) {
        headless::ScriptedAnswer a;
        a.button = button;
        platform->dialogs.queue(a);
    }
    void input(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        platform->dialogs.queue(a);
    }
    void addOneTime(const std::string &item) {
        input(item);
        app->menu.choose("mu_OneTime");
    }
    void newCategory(const std::string &name) {
        input(name);
        app->menu.choose("mu_NewCategory");
    }
    void pass(double seconds) { platform->deferred.advance(seconds); }
    void notice() { platform->fileWatch.deliver(); }
    // TmpList as the file writes it: "*" before a ticked entry.
    std::vector<std::string> entries() const {
        std::vector<std::string> r;
        for (const auto &e : app->TmpList.entries())
            r.push_back((e.ticked ? "*" : "") + e.text);
        return r;
    }
    std::size_t count(const std::string &needle) const {
        const std::string t = transcript.str();
        std::size_t n = 0;
        for (auto at = t.find(needle); at != std::string::npos; at = t.find(needle, at + 1))
            ++n;
        return n;
    }

    std::ostringstream transcript;
    std::unique_ptr<headless::HeadlessPlatform> platform;
    std::unique_ptr<MainScreen> app;
};

using Entries = std::vector<std::string>;

class SharedFolderTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        listFile = dir + "My Shopping List.gcl";
    }
    std::string listFile;
};

TEST_F(SharedFolderTest, ListWrittenAboutASecondAfterTheLastChange) {
    files::writeAtomic(listFile, "Produce\xB0 Pears\r\n");
    Copy a(dir);
    a.addOneTime("Tea");
    a.pass(0.5);
    a.addOneTime("Jam"); // a burst: the save waits for its last change
    a.pass(0.7);
    EXPECT_EQ(files::readAll(listFile), "Produce\xB0 Pears\r\n");
    a.pass(0.5);
    EXPECT_EQ(files::readAll(listFile),
              "Produce\xB0 Pears\r\nspecial\xB0 Jam\r\nspecial\xB0 Tea\r\n");
    a.app->TmpList.setTicked(0, true);
    a.pass(1.0);
    EXPECT_EQ(files::readAll(listFile).substr(0, 1), "*");
    // Changes that never pause are still saved within a second and a half of the first.
    for (const char *item : {"K1", "K2", "K3", "K4"}) {
        a.addOneTime(item);
        a.pass(0.4);
    }
    EXPECT_NE(files::readAll(listFile).find("special\xB0 K3"), std::string::npos);
}

TEST_F(SharedFolderTest, ChangedFileMergedNotOverwritten) {
    files::writeAtomic(listFile, "A\r\nB\r\nC\r\n");
    Copy a(dir);
    a.addOneTime("Tea");               // added here, not yet saved
    a.app->TmpList.setTicked(0, true); // A ticked here
    // Another copy: B ticked, C removed, D added.
    files::writeAtomic(listFile, "A\r\n*B\r\nD\r\n");
    a.notice();
    const Entries merged = {"*A", "*B", "D", "special\xB0 Tea"};
    EXPECT_EQ(a.entries(), merged);
    EXPECT_EQ(files::readAll(listFile), "*A\r\n*B\r\nD\r\nspecial\xB0 Tea\r\n"); // saved at once
    a.notice(); // its own write is no change
    EXPECT_EQ(a.entries(), merged);
    // The close merges too: a change on disk it was not told of is not overwritten.
    files::writeAtomic(listFile, "*A\r\n*B\r\nD\r\nspecial\xB0 Tea\r\nE\r\n");
    EXPECT_TRUE(a.app->requestClose());
    EXPECT_EQ(files::readAll(listFile), "*A\r\n*B\r\nD\r\nE\r\nspecial\xB0 Tea\r\n");
}

TEST_F(SharedFolderTest, TwoCopiesOnOneFolderKeepBothEntries) {
    Copy a(dir), b(dir);
    a.addOneTime("From A");
    b.addOneTime("From B");
    a.pass(1);
    b.pass(1); // b's save finds a's entry in the file and merges it
    a.notice();
    EXPECT_EQ(a.entries(), (Entries{"special\xB0 From A", "special\xB0 From B"}));
    EXPECT_EQ(b.entries(), a.entries());
    b.app->TmpList.setListIndex(0);
    b.app->today.removeCurrent(); // removed in b, untouched in a: stays removed
    EXPECT_TRUE(b.app->requestClose());
    EXPECT_TRUE(a.app->requestClose());
    EXPECT_EQ(files::readAll(listFile), "special\xB0 From B\r\n");
}

TEST_F(SharedFolderTest, ConflictCopyMergedAfterAskingThenRemoved) {
    files::writeAtomic(listFile, "A\r\n");
    const std::string copy = dir + "My Shopping List.sync-conflict-20261213-101500-ABCDEF1.gcl";
    const std::string other = dir + "Party.sync-conflict-20261213-101500-ABCDEF1.gcl";
    files::writeAtomic(copy, "A\r\n*X\r\n");
    files::writeAtomic(other, "Y\r\n"); // a copy of another list: not this one's business
    Copy a(dir);
    a.answer(platform::Answer::No);
    a.notice();
    a.notice(); // a copy the user kept is not asked about again
    EXPECT_EQ(a.count("Merge its entries into this list?"), 1u);
    EXPECT_TRUE(files::exists(copy));

    Copy b(dir);
    b.answer(platform::Answer::Yes);
    b.notice();
    EXPECT_EQ(b.entries(), (Entries{"A", "*X"}));
    EXPECT_FALSE(files::exists(copy));
    EXPECT_TRUE(files::exists(other));
    EXPECT_EQ(files::readAll(listFile), "A\r\n*X\r\n");
}

TEST_F(SharedFolderTest, FailingBackgroundSaveReportedOnceAndListKept) {
    files::writeAtomic(listFile, "A\r\n");
    Copy a(dir);
    // The list file's place taken by a folder: every write fails.
    std::filesystem::remove(listFile);
    std::filesystem::create_directory(listFile);
    a.addOneTime("Tea");
    a.pass(1);
    a.addOneTime("Jam");
    a.pass(1);
    EXPECT_EQ(a.count("title=\"List Not Saved\""), 1u);
    EXPECT_EQ(a.entries(), (Entries{"A", "special\xB0 Jam", "special\xB0 Tea"}));
    // Once the file can be written again, the next change saves everything.
    std::filesystem::remove(listFile);
    a.addOneTime("Rye");
    a.pass(1);
    EXPECT_EQ(files::readAll(listFile),
              "A\r\nspecial\xB0 Jam\r\nspecial\xB0 Rye\r\nspecial\xB0 Tea\r\n");
}

TEST_F(SharedFolderTest, CatalogueChangedByAnotherCopyKeepsTheSelection) {
    Copy a(dir);
    a.newCategory("Dairy");
    a.newCategory("Produce");
    a.app->CatList.setListIndex(1);
    a.app->CatList.raise(ui::Event::Click);
    bool reloaded = false;
    a.app->onDataReloadedFromDisk = [&] { reloaded = true; };
    a.notice(); // its own changes are shown already: nothing to read again
    EXPECT_FALSE(reloaded);

    Copy b(dir);
    b.newCategory("Bakery");
    a.notice();
    EXPECT_TRUE(reloaded);
    ASSERT_EQ(a.app->CatList.count(), 3);
    EXPECT_EQ(a.app->CatList.currentText().substr(0, 7), "Produce");
    EXPECT_EQ(a.app->CatEdit.text().substr(0, 7), "Produce");
}

TEST_F(SharedFolderTest, InstructionsSavedAfterAPauseInTyping) {
    files::writeAtomic(dir + "Soup.rcp", "");
    files::writeAtomic(dir + "Soup.txt", "Boil water.\r\n");
    Copy a(dir);
    a.app->menu.choose("mu_ShowRecipeCollection");
    a.app->File1.setListIndex(0);
    a.app->File1.raise(ui::Event::Click);
    a.app->EditorBox.setText("Boil water. Add salt.");
    a.app->EditorBox.raise(ui::Event::Change);
    a.pass(1);
    EXPECT_EQ(files::readAll(dir + "Soup.txt"), "Boil water.\r\n");
    a.pass(1.5);
    EXPECT_EQ(files::readAll(dir + "Soup.txt"), "Boil water. Add salt.\r\n");
    // Another copy changes them: the open recipe shows the new text.
    files::writeAtomic(dir + "Soup.txt", "Boil water. Add pepper.\r\n");
    files::writeAtomic(dir + "Cake.rcp", "");
    a.notice();
    EXPECT_EQ(a.app->EditorBox.text(), "Boil water. Add pepper.\r\n");
    EXPECT_EQ(a.app->File1.count(), 2);
}

} // namespace
