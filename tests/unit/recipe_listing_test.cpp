// The recipe list as it is kept between readings of the data folder: after any mix of
// changes made by the recipe commands and by other programs, with or without time for
// the folder's stamp to settle, File1 shows exactly what a plain reading of the folder
// gives. Also the sort File1 is in, and start-up's one pass over the folder.
#include "catalogue/catalogue.h"
#include "catalogue/data_setup.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "platform/folder_scan.h"
#include "platform/headless/headless_platform.h"
#include "platform/own_replacements.h"
#include "platform/sync_names.h"
#include "platform/text.h"
#include "recipes/recipes.h"
#include "shopping_list/today_list.h"

#include "tests/unit/recipe_subsystems.h"
#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

bool fileListLess(const std::string &a, const std::string &b) {
    const int c = text::compareNoCase(a, b);
    return c != 0 ? c < 0 : a < b;
}

// The recipe list by the plain rule, read with nothing kept: every ordinary file (or link
// to one) whose name has Windows-1252 text of the form "NAME.rcp" and is no sync tool's
// file, sorted without regard to case and then by the bytes.
std::vector<std::string> plainListing(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder)) {
        std::error_code ec;
        if (!fs::is_regular_file(e.path(), ec)) continue;
        const auto text = files::fromFileSystem(e.path().filename().string());
        if (!text || text->size() <= 4 || !text->ends_with(".rcp") ||
            sync_names::isSyncToolFile(*text))
            continue;
        names.push_back(*text);
    }
    std::sort(names.begin(), names.end(), fileListLess);
    return names;
}

// A reading of the folder with its listing made on another thread, as start-up makes it.
recipes::RecipeListing::Prepared preparedAside(const std::string &folder) {
    return std::async(
               std::launch::async,
               [folder] { return recipes::RecipeListing::prepare(files::scanFolder(folder)); })
        .get();
}

TEST(SortAsFileList, GivesTheOrderOfComparingEveryPair) {
    // Names that share long beginnings, differ only in case or accents, or are the start
    // of another: the packed first bytes of the keys decide nothing alone for them.
    const std::vector<std::string> parts = {"a",    "A",    "\xE9", "\xC9", "e",
                                            "E",    " - ",  "1",    "10",   "Main Dish - ",
                                            "Soup", "SOUP", "\xDF", "ss",   "Recipe "};
    std::mt19937 rng(18);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names;
        for (int i = 0; i < 400; ++i) {
            std::string n;
            const int pieces = 1 + static_cast<int>(rng() % 6);
            for (int p = 0; p < pieces; ++p)
                n += parts[rng() % parts.size()];
            names.push_back(n + ".rcp");
        }
        auto expected = names;
        std::sort(expected.begin(), expected.end(), fileListLess);
        recipes::sortAsFileList(names);
        ASSERT_EQ(names, expected) << "round " << round;
    }
}

class RecipeListingTest : public TempFolderTest, public RecipeSubsystems {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        build(dir, dialogs);
        TmpList.addItem("Dairy\xB0 Milk");
    }
    void TearDown() override {
        files::allowFolderJournals(true);
        TempFolderTest::TearDown();
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> r;
        for (int i = 0; i < File1.count(); ++i)
            r.push_back(File1.text(i));
        return r;
    }
    void answer(const std::string &text) {
        dialogs.queue({headless::ScriptedAnswer::Kind::Input, false, {}, text});
    }
    void answerYes() {
        dialogs.queue({headless::ScriptedAnswer::Kind::Button, false, platform::Answer::Yes, {}});
    }
    // The recipe name of a random entry of File1; empty when File1 is empty.
    std::string anyShown(std::mt19937 &rng) {
        if (File1.count() == 0) return {};
        const auto &e = File1.text(static_cast<int>(rng() % File1.count()));
        return e.substr(0, e.size() - 4);
    }

    std::ostringstream transcript;
    headless::HeadlessDialogs dialogs{transcript, ""};
};

// Both ways of keeping the folder's reading: by its journal's named changes, and by its
// stamp alone, as on a file system that reports no changes.
class RecipeListingWaysTest : public RecipeListingTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        files::allowFolderJournals(GetParam());
        RecipeListingTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(KeptBy, RecipeListingWaysTest, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Journal" : "Stamp"; });

TEST_P(RecipeListingWaysTest, AlwaysShowsWhatAPlainReadingOfTheFolderGives) {
    // File names as another program writes them (UTF-8 bytes): cases, an extension in
    // capitals, a name Windows-1252 cannot hold, sync tools' files, an accent.
    const std::vector<std::string> pool = {"Soup.rcp",
                                           "soup.rcp",
                                           "SOUP.rcp",
                                           "Stew.RCP",
                                           "\xE5\xAF\xBF.rcp",
                                           "Cr\xC3\xA8me.rcp",
                                           "Tea.rcp",
                                           "Tea.txt",
                                           "x.rcp.part",
                                           ".rcp",
                                           "Tea.sync-conflict-20261213-101500-ABCDEF1.rcp",
                                           ".syncthing.Tea.rcp.tmp",
                                           "Main Dish - a very long name that goes on.rcp",
                                           "Main Dish - a very long name.rcp",
                                           "Link.rcp",
                                           "LINK.rcp"};
    std::mt19937 rng(1812);
    const auto pick = [&] { return pool[rng() % pool.size()]; };
    fs::create_directory(dir + "folder.rcp");
    int serial = 0;
    for (int step = 0; step < 200; ++step) {
        // Now and then the folder is let settle, so that what is held is used.
        if (rng() % 6 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(120));
        const std::string name = "Recipe " + std::to_string(++serial);
        std::string what;
        switch (rng() % 14) {
        case 9:
        case 0:
        case 1:
            what = "another program adds a file";
            std::ofstream(dir + pick()) << "x";
            break;
        case 2:
            what = "another program removes a file";
            fs::remove(dir + pick());
            break;
        case 10:
        case 3: {
            what = "another program renames a file";
            std::error_code ec;
            fs::rename(dir + pick(), dir + pick(), ec);
            break;
        }
        case 4: {
            what = "another program links a file or a folder";
            std::error_code ec;
            fs::create_symlink(dir + (rng() % 2 ? pick() : "folder.rcp"),
                               dir + (rng() % 2 ? "Link.rcp" : "LINK.rcp"), ec);
            break;
        }
        case 5:
            what = "New Recipe";
            answer(rng() % 3 ? name : anyShown(rng));
            recipes->newRecipe();
            break;
        case 6:
            what = "Delete Recipe";
            if (const auto r = anyShown(rng); !r.empty()) {
                recipes->selectRecipe(r);
                answerYes();
                recipes->deleteRecipe();
            }
            break;
        case 7:
            what = "Re-Name Recipe";
            if (const auto r = anyShown(rng); !r.empty()) {
                recipes->selectRecipe(r);
                answer(name);
                recipes->renameRecipe();
            }
            break;
        case 8:
            what = "a start-up reading handed over";
            if (rng() % 2)
                recipes->takeFolderScan(files::scanFolder(dir));
            else
                recipes->takeFolderScan(preparedAside(dir));
            break;
        case 11:
        case 12:
            // Made the first time, replaced after: only a replacement keeps the listing.
            what = "the application saves today's list";
            files::writeAtomic(dir + "My Shopping List.gcl", name);
            break;
        case 13: {
            what = "the file watch's reading aside, taken after a change by another program or "
                   "by a recipe command";
            auto reading = recipes->readingAside()();
            if (const auto r = rng() % 3; r == 0) {
                std::ofstream(dir + pick()) << "x";
            } else if (r == 1) {
                answer(name);
                recipes->newRecipe();
            }
            recipes->takeReadingAside(std::move(reading));
            break;
        }
        default:
            what = "nothing";
            break;
        }
        // The recipe view shown, or the look after a notice.
        if (rng() % 2)
            recipes->refreshFile1();
        else
            recipes->refreshFile1IfChanged();
        ASSERT_EQ(shown(), plainListing(dir)) << "step " << step << ": " << what;
        EXPECT_EQ(dialogs.pending(), 0u) << "step " << step << ": " << what;
    }
}

TEST_F(RecipeListingTest, OwnSavesKeepTheListingWhichTheNextLookConfirms) {
    // Without a journal: the folder's stamp alone tells what changed.
    files::allowFolderJournals(false);
    std::ofstream(dir + "Soup.rcp") << "x";
    std::ofstream(dir + "Stew.rcp") << "x";
    std::ofstream(dir + "My Shopping List.gcl") << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    recipes->refreshFile1();
    const auto readings = recipes->dataFolderScan().readings();
    // The application's own saves of a file that was there: no reading of the folder.
    files::writeAtomic(dir + "My Shopping List.gcl", "y");
    files::writeAtomic(dir + "Stew.rcp", "y");
    recipes->refreshFile1();
    EXPECT_EQ(recipes->dataFolderScan().readings(), readings);
    EXPECT_EQ(shown(), plainListing(dir));
    // Another program's change before an own save is seen at once.
    std::ofstream(dir + "Tea.rcp") << "x";
    files::writeAtomic(dir + "My Shopping List.gcl", "z");
    recipes->refreshFile1();
    EXPECT_EQ(shown(), plainListing(dir));

    // Another program removes a recipe at the very moment of an own save: the folder's
    // stamp cannot tell, and the listing shows it until the folder is read again.
    const auto removedDuringOwnSave = [&](const std::string &recipe) {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        recipes->refreshFile1();
        files::OwnReplacement own(dir);
        fs::remove(dir + recipe);
        files::writeAtomic(dir + "My Shopping List.gcl", recipe);
        own.done();
        recipes->refreshFile1();
    };
    removedDuringOwnSave("Soup.rcp");
    ASSERT_EQ(shown().front(), "Soup.rcp");
    // Clicked, it is not taken: the folder is read and the recipe is gone.
    File1.setListIndex(0);
    recipes->File1_Click();
    EXPECT_EQ(CurrentRecipe, "");
    EXPECT_EQ(shown(), plainListing(dir));
    // Or the look after the watch's notice reads the folder.
    removedDuringOwnSave("Stew.rcp");
    ASSERT_NE(shown(), plainListing(dir));
    EXPECT_TRUE(recipes->refreshFile1IfChanged());
    EXPECT_EQ(shown(), plainListing(dir));
}

TEST_P(RecipeListingWaysTest, ChangesAfterASettledListingAreSeen) {
    const std::string other = dir + "other/";
    struct Case {
        const char *what;
        std::function<void()> before, change;
    };
    const std::vector<Case> cases = {
        {"renamed to a name of the same length", [&] { std::ofstream(dir + "Soup.rcp") << "x"; },
         [&] { fs::rename(dir + "Soup.rcp", dir + "SOUP.rcp"); }},
        {"its only recipe removed", [&] { std::ofstream(dir + "Soup.rcp") << "x"; },
         [&] { fs::remove(dir + "Soup.rcp"); }},
        {"a link's target turned into a folder, the folder itself unchanged",
         [&] {
             std::ofstream(other + "target") << "x";
             fs::create_symlink(other + "target", dir + "Linked.rcp");
         },
         [&] {
             fs::remove(other + "target");
             fs::create_directory(other + "target");
         }},
    };
    for (const auto &c : cases) {
        fs::remove_all(dir);
        fs::create_directories(other);
        c.before();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        recipes->refreshFile1();
        c.change();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        recipes->refreshFile1();
        EXPECT_EQ(shown(), plainListing(dir)) << c.what;
    }
}

TEST_F(RecipeListingTest, AJournalTakesInEveryChangeWithoutReadingTheFolder) {
    std::ofstream(dir + "Soup.rcp") << "x";
    std::ofstream(dir + "Stew.rcp") << "x";
    std::ofstream(dir + "My Shopping List.gcl") << "x";
    recipes->refreshFile1();
    const auto readings = recipes->dataFolderScan().readings();
    struct Case {
        const char *what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"another program adds a recipe", [&] { std::ofstream(dir + "Tea.rcp") << "x"; }},
        {"another program renames one to another case",
         [&] { fs::rename(dir + "Tea.rcp", dir + "TEA.rcp"); }},
        {"another program renames one over another",
         [&] { fs::rename(dir + "TEA.rcp", dir + "Soup.rcp"); }},
        {"another program removes one during an own save",
         [&] {
             files::OwnReplacement own(dir);
             fs::remove(dir + "Soup.rcp");
             files::writeAtomic(dir + "My Shopping List.gcl", "y");
             own.done();
         }},
        {"a recipe that is a link, then one no longer",
         [&] {
             fs::create_symlink(dir + "Stew.rcp", dir + "Linked.rcp");
             fs::create_directory(dir + "Folder.rcp");
             fs::remove(dir + "Linked.rcp");
         }},
        {"a link to a file, then to a folder",
         [&] {
             fs::create_symlink(dir + "Stew.rcp", dir + "Linked.rcp");
             recipes->refreshFile1();
             fs::remove(dir + "Linked.rcp");
             fs::create_symlink(dir + "Folder.rcp", dir + "Linked.rcp");
         }},
        {"a sync tool brings two hundred recipes",
         [&] {
             for (int i = 0; i < 200; ++i) {
                 const std::string name = "Synced " + std::to_string(i) + ".rcp";
                 std::ofstream(dir + ".syncthing." + name + ".tmp") << "x";
                 fs::rename(dir + ".syncthing." + name + ".tmp", dir + name);
             }
         }},
        {"a sync tool removes every other one of them and renames some",
         [&] {
             for (int i = 0; i < 200; i += 2)
                 fs::remove(dir + "Synced " + std::to_string(i) + ".rcp");
             for (int i = 1; i < 60; i += 4)
                 fs::rename(dir + "Synced " + std::to_string(i) + ".rcp",
                            dir + "synced " + std::to_string(i) + ".rcp");
         }},
        {"New Recipe and Delete Recipe",
         [&] {
             answer("Made here");
             recipes->newRecipe();
             recipes->selectRecipe("Stew");
             answerYes();
             recipes->deleteRecipe();
         }},
    };
    for (const auto &c : cases) {
        c.change();
        recipes->refreshFile1();
        EXPECT_EQ(shown(), plainListing(dir)) << c.what;
        EXPECT_EQ(recipes->dataFolderScan().readings(), readings) << c.what;
    }
    // A recipe removed after it was shown is not taken when clicked.
    fs::remove(dir + "Made here.rcp");
    File1.setListIndex(0);
    ASSERT_EQ(File1.currentText(), "Made here.rcp");
    recipes->File1_Click();
    EXPECT_EQ(CurrentRecipe, "");
    EXPECT_EQ(shown(), plainListing(dir));
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(RecipeListingTest, AJournalThatCanNoLongerTellGivesWayToAReading) {
    struct Case {
        const char *what;
        std::function<void()> change;
    };
    const std::string moved = dir.substr(0, dir.size() - 1) + "-moved/";
    const std::vector<Case> cases = {
        {"the folder moved away and another made in its place",
         [&] {
             fs::rename(dir, moved);
             fs::create_directory(dir);
             std::ofstream(dir + "Other.rcp") << "x";
         }},
        {"more changes than the kernel keeps",
         [&] {
             for (int i = 0; i < 9000; ++i) {
                 const std::string name = dir + "Burst " + std::to_string(i % 50) + ".rcp";
                 std::ofstream(name) << "x";
                 if (i < 8950) fs::remove(name);
             }
         }},
    };
    for (const auto &c : cases) {
        std::ofstream(dir + "Soup.rcp") << "x";
        recipes->refreshFile1();
        const auto readings = recipes->dataFolderScan().readings();
        c.change();
        recipes->refreshFile1();
        EXPECT_EQ(shown(), plainListing(dir)) << c.what;
        EXPECT_GT(recipes->dataFolderScan().readings(), readings) << c.what;
    }
    fs::remove_all(moved);
}

TEST_F(RecipeListingTest, AStartUpReadingServesOnlyWhileTheFolderIsUnchanged) {
    for (bool prepared : {false, true}) {
        fs::remove(dir + "Stew.rcp");
        std::ofstream(dir + "Soup.rcp") << "x";
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        if (prepared)
            recipes->takeFolderScan(preparedAside(dir));
        else
            recipes->takeFolderScan(files::scanFolder(dir));
        std::ofstream(dir + "Stew.rcp") << "x";
        recipes->refreshFile1();
        EXPECT_EQ(shown(), (std::vector<std::string>{"Soup.rcp", "Stew.rcp"})) << prepared;
    }
}

TEST_F(RecipeListingTest, StartUpRenamesOldNamesOfEveryKindInOnePass) {
    // Windows-1252 bytes as an earlier version wrote them.
    for (const char *old : {"Cr\xE8me.rcp", "Cr\xE8me.txt", "Caf\xE9.gcl", "Caf\xE9.lst"})
        std::ofstream(dir + old) << "x";
    std::ofstream(dir + "Cr\xC3\xA8me.txt") << "already there";
    auto scan = files::scanFolder(dir);
    EXPECT_EQ(files::renameWindows1252Names(scan, {"*.rcp", "*.txt", "*.gcl"}), 2u);
    EXPECT_TRUE(fs::exists(dir + "Cr\xC3\xA8me.rcp"));
    EXPECT_TRUE(fs::exists(dir + "Caf\xC3\xA9.gcl"));
    EXPECT_TRUE(fs::exists(dir + "Cr\xE8me.txt")); // its UTF-8 name is taken
    EXPECT_TRUE(fs::exists(dir + "Caf\xE9.lst"));  // not a kind that is renamed
    std::vector<std::string> held;
    for (const auto &e : scan.entries)
        held.emplace_back(scan.name(e));
    std::sort(held.begin(), held.end());
    std::vector<std::string> onDisk;
    for (const auto &e : fs::directory_iterator(dir))
        onDisk.push_back(e.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(held, onDisk);
}

TEST_F(RecipeListingTest, AStartWithTheCatalogueInPlaceLeavesTheFolderUnchanged) {
    std::ofstream(dir + "std_item.lst") << std::string(40, 'x');
    std::ofstream(dir + "category.lst") << "x";
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const auto before = files::FileStamp::of(dir);
    catalogue::SetUpDataFiles(dialogs, dir, 0);
    EXPECT_EQ(files::FileStamp::of(dir), before);
    EXPECT_FALSE(fs::exists(dir + "std_item.new"));
}

} // namespace
