// Today's list through the main window: where entries land, which entry becomes current,
// the duplicate test, and a list save that fails.
#include "app/main_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text.h"
#include "shopping_list/list_merge.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

class TodayListTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        folder = dir;
        listFile = folder + "My Shopping List.gcl";
    }
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }

    void start(const std::vector<std::string> &listLines) {
        files::writeAtomic(listFile, files::joinLines(listLines));
        platform = std::make_unique<headless::HeadlessPlatform>(transcript, folder);
        app = std::make_unique<MainScreen>(platform->platform, folder);
        app->Form_Load();
    }

    void answerInput(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        platform->dialogs.queue(a);
    }
    void answerButton(platform::Answer button) {
        headless::ScriptedAnswer a;
        a.button = button;
        platform->dialogs.queue(a);
    }

    std::vector<std::string> entries() const {
        std::vector<std::string> r;
        for (const auto &e : app->TmpList.entries())
            r.push_back(e.text);
        return r;
    }

    std::string folder, listFile;
    std::ostringstream transcript;
    std::unique_ptr<headless::HeadlessPlatform> platform;
    std::unique_ptr<MainScreen> app;
};

// Added entries go to their case-insensitive place; a modified entry stays at the top
// until the list is saved and loaded again, when it takes its sorted place too.
TEST_F(TodayListTest, SortedInsertAndTheModifiedEntryAtTheTop) {
    start({"Produce\xB0 Pears", "*bakery\xB0 Rolls"});
    app->CatEdit.setText(text::fixed30("Dairy"));
    app->StdList.addItem(text::fixed30("Milk"));
    app->StdList.setListIndex(0);
    app->today.addSelectedItem();
    answerInput("SPECIAL");
    app->today.addOneTimeItem();
    const std::string milk = "Dairy\xB0 Milk" + std::string(26, ' ');
    EXPECT_EQ(entries(), (std::vector<std::string>{"bakery\xB0 Rolls", milk, "Produce\xB0 Pears",
                                                   "special\xB0 SPECIAL"}));
    EXPECT_EQ(app->TmpList.listIndex(), 3);

    app->TmpList.setListIndex(2);
    answerInput("Apples\xB0 Green");
    app->today.modifyCurrent(true);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Apples\xB0 Green", "bakery\xB0 Rolls", milk,
                                                   "special\xB0 SPECIAL"}));
    answerInput("zucchini");
    app->today.modifyCurrent(true); // the entry just changed is current again
    EXPECT_EQ(app->TmpList.text(0), "zucchini");
    EXPECT_EQ(app->TmpList.listIndex(), 0);

    app->today.SaveListFile();
    EXPECT_EQ(files::readAll(listFile), "zucchini\r\n*bakery\xB0 Rolls\r\nDairy\xB0 Milk\r\n"
                                        "special\xB0 SPECIAL\r\n");
    app->TmpList.clear();
    app->today.LoadListFile();
    EXPECT_EQ(entries(), (std::vector<std::string>{"bakery\xB0 Rolls", "Dairy\xB0 Milk",
                                                   "special\xB0 SPECIAL", "zucchini"}));
    EXPECT_TRUE(app->TmpList.ticked(0));
}

TEST_F(TodayListTest, CenterOnSelectsTheFirstEqualEntryOrElseTheLast) {
    start({"Dairy\xB0 Milk", "Dairy\xB0 Milk  ", "Produce\xB0 Apples", "special\xB0 Tea"});
    struct Case {
        const char *wanted;
        int index;
    } cases[] = {
        {"Dairy\xB0 Milk", 0},      // the first of two equal entries
        {"  Dairy\xB0 Milk   ", 0}, // surrounding spaces do not count
        {"Produce\xB0 Apples", 2},
        {"produce\xB0 apples", 3}, // case counts: no match, the last entry
        {"Bakery\xB0 Rolls", 3},
        {"", 3},
    };
    for (const auto &c : cases) {
        app->TmpList.setListIndex(1);
        app->today.CenterOn(c.wanted);
        EXPECT_EQ(app->TmpList.listIndex(), c.index) << c.wanted;
    }
    app->TmpList.clear();
    app->today.CenterOn("Dairy\xB0 Milk");
    EXPECT_EQ(app->TmpList.listIndex(), -1);
}

TEST_F(TodayListTest, DuplicateTestIgnoresSpacesAndTicksButNotCase) {
    start({"*Dairy\xB0 Milk", "special\xB0   "});
    std::vector<bool> visibility;
    app->TmpList.changed.connect([&] { visibility.push_back(app->TmpList.visible()); });

    auto &today = app->today;
    EXPECT_TRUE(today.CheckForDuplicate("Dairy\xB0 Milk" + std::string(26, ' ')));
    EXPECT_TRUE(today.CheckForDuplicate(" Dairy\xB0 Milk"));
    EXPECT_TRUE(today.CheckForDuplicate("special\xB0"));
    EXPECT_FALSE(today.CheckForDuplicate("dairy\xB0 milk"));
    EXPECT_FALSE(today.CheckForDuplicate("Dairy\xB0  Milk"));
    app->TmpList.setListIndex(0);
    app->today.removeCurrent();
    EXPECT_FALSE(today.CheckForDuplicate("Dairy\xB0 Milk"));

    // Hidden while it searched, shown again afterwards.
    ASSERT_FALSE(visibility.empty());
    EXPECT_FALSE(visibility.front());
    EXPECT_TRUE(app->TmpList.visible());
    EXPECT_EQ(app->TmpList.count(), 1);
}

// A save that cannot complete (here the disk fills up) leaves the old list file whole and
// no temporary file behind, reports the error, and keeps the list on screen with the
// window open when the user chooses to stay, for both ways of leaving.
TEST_F(TodayListTest, FailedSaveKeepsOldFileAndList) {
    const std::string old = "*Dairy\xB0 Milk\r\nProduce\xB0 Apples\r\n";
    const std::pair<const char *, std::function<void(MainScreen &)>> exits[] = {
        {"close", [](MainScreen &a) { a.requestClose(); }},
        {"File, Exit", [](MainScreen &a) { a.menu.choose("MU_File_Exit"); }},
    };
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the test
    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &normal), 0);
    for (const auto &[how, leave] : exits) {
        SCOPED_TRACE(how);
        TearDown();
        SetUp();
        transcript.str("");
        start({"*Dairy\xB0 Milk", "Produce\xB0 Apples"});
        answerInput("Candles");
        app->today.addOneTimeItem();

        rlimit tiny = normal;
        tiny.rlim_cur = 16; // fewer bytes than the list needs
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        answerButton(platform::Answer::No); // stay rather than leave without the list
        leave(*app);
        ::setrlimit(RLIMIT_FSIZE, &normal);

        EXPECT_NE(transcript.str().find("\nerror "), std::string::npos) << transcript.str();
        EXPECT_FALSE(app->ended());
        EXPECT_TRUE(app->form.visible());
        EXPECT_EQ(app->TmpList.count(), 3);
        EXPECT_EQ(files::readAll(listFile), old);
        for (const auto &e : fs::directory_iterator(folder))
            EXPECT_FALSE(e.path().filename().string().starts_with(".gcsave-"));

        // Once the disk has room again, leaving saves the whole list.
        leave(*app);
        EXPECT_TRUE(app->ended());
        EXPECT_EQ(files::readAll(listFile), old + "special\xB0 Candles\r\n");
    }
}

// The list as last read or written is the base of every merge with what another copy
// wrote, whether it was kept as the file's bytes or as the entries themselves. Random
// edits here and rewrites there, picked up or merged by a save, agree with the plain
// merge of the three lists, also with blank, padded and star-led entries.
TEST_F(TodayListTest, MergesWithAnotherCopyAgreeWithThePlainMerge) {
    using shopping_list::ListLine;
    std::mt19937 rng(18);
    const char *const vocabulary[] = {"Dairy\xB0 Milk",
                                      " Dairy\xB0 Milk  ",
                                      "Bakery\xB0 Rolls",
                                      "*Star",
                                      "",
                                      "   ",
                                      "Kale  ",
                                      "Tea",
                                      "tea",
                                      "Produce\xB0 Kale"};
    const auto pick = [&] { return std::string(vocabulary[rng() % std::size(vocabulary)]); };
    const auto shown = [&] {
        std::vector<ListLine> r;
        for (const auto &e : app->TmpList.entries())
            r.push_back({e.text, e.ticked});
        return r;
    };
    // What TmpList shows for merged lines: in its own order.
    const auto asShown = [&](const std::vector<ListLine> &lines) {
        ui::ListBox list("x", app->TmpList.sorted(), true);
        std::vector<ui::ListBox::Entry> entries;
        for (const auto &l : lines)
            entries.push_back({l.text, l.ticked});
        list.addItems(std::move(entries));
        std::vector<ListLine> r;
        for (const auto &e : list.entries())
            r.push_back({e.text, e.ticked});
        return r;
    };
    // The list as last written, the base of the next merge: the file's lines when they
    // read back as the entries, padding aside; else the entries themselves.
    const auto baseAfterWriting = [](const std::vector<ListLine> &lines) {
        const bool readBack = std::all_of(lines.begin(), lines.end(), [](const ListLine &l) {
            return shopping_list::readsBack(text::trim(l.text), l.ticked);
        });
        return readBack ? shopping_list::parseListLines(shopping_list::formatListLines(lines))
                        : lines;
    };
    for (int trial = 0; trial < 150; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        TearDown();
        SetUp();
        std::vector<std::string> first;
        for (int k = rng() % 8; k > 0; --k)
            first.push_back((rng() % 3 == 0 ? "*" : "") + pick());
        start(first);
        auto base = shopping_list::parseListLines(files::readAll(listFile));
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // Half the rounds without changes here: the other copy's lines are then read
            // only where they differ.
            for (int k = rng() % 2 ? 0 : static_cast<int>(rng() % 4); k > 0; --k) {
                auto &list = app->TmpList;
                const unsigned dice = rng() % 3;
                if ((dice == 0 || list.count() == 0) && rng() % 4 == 0) // out of order
                    list.insertItem(static_cast<int>(rng() % (list.entries().size() + 1)), pick(),
                                    rng() % 2 == 0);
                else if (dice == 0 || list.count() == 0)
                    list.addItem(pick(), rng() % 2 == 0);
                else if (dice == 1)
                    list.removeItem(static_cast<int>(rng() % list.entries().size()));
                else
                    list.setTicked(static_cast<int>(rng() % list.entries().size()), rng() % 2 == 0);
            }
            if (rng() % 3 == 0) { // saved before the other copy writes
                app->today.SaveListFile();
                base = baseAfterWriting(shown());
            }
            // The other copy: the file's lines with some ticks changed, lines dropped and
            // lines added, or now and then the very same bytes written again.
            std::string theirBytes = files::readAll(listFile);
            if (rng() % 5 != 0) {
                std::vector<std::string> theirs;
                for (auto &line : files::splitLines(theirBytes)) {
                    const unsigned dice = rng() % 6;
                    if (dice == 0) continue;
                    if (dice == 1)
                        line = !line.empty() && line[0] == '*' ? line.substr(1) : "*" + line;
                    theirs.push_back(line);
                }
                for (int k = rng() % 3; k > 0; --k)
                    theirs.insert(theirs.end() - (rng() % 2 ? 0 : rng() % (theirs.size() + 1)),
                                  (rng() % 2 ? "*" : "") + pick());
                theirBytes = files::joinLines(theirs);
            }
            files::writeAtomic(listFile, theirBytes);
            const auto theirs = shopping_list::parseListLines(theirBytes);

            const auto ours = shown();
            const bool bySave = rng() % 2 == 0;
            if (bySave)
                app->today.SaveListFile();
            else
                app->today.pickUpChangesOnDisk();
            const bool untouched = !bySave && theirs == base;
            const auto expected =
                untouched ? ours : asShown(shopping_list::mergeLists(base, ours, theirs));
            ASSERT_EQ(shown(), expected);
            if (!untouched) {
                // A merge that adds nothing to their list (padding aside) leaves their file
                // as it is.
                const bool keptTheirs =
                    !bySave &&
                    std::equal(
                        expected.begin(), expected.end(), theirs.begin(), theirs.end(),
                        [](const auto &e, const auto &t) {
                            return shopping_list::sameEntry({e.text, e.ticked}, {t.text, t.ticked});
                        });
                EXPECT_EQ(files::readAll(listFile),
                          keptTheirs ? theirBytes : shopping_list::formatListLines(expected));
                base = keptTheirs ? theirs : baseAfterWriting(expected);
            }
        }
    }
}

// Start-up reads the list file on another thread; the window takes that reading only
// while the file is as it was read. After each change the list shows exactly what a
// plain load of the file shows.
TEST_F(TodayListTest, AListReadAsideIsTakenOnlyWhileTheFileIsUnchanged) {
    const std::string before = "Dairy\xB0 Milk\r\nProduce\xB0 Pears\r\n";
    const std::string after = "Dairy\xB0 Mild\r\n*roduce\xB0 Pears\r\n"; // the same size
    const std::string other = folder + "Other.gcl";
    struct Case {
        const char *what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"unchanged", [] {}},
        {"replaced by another file", [&] { files::writeAtomic(listFile, after); }},
        {"rewritten in place, its modification time put back",
         [&] {
             const auto when = fs::last_write_time(listFile);
             std::ofstream(listFile, std::ios::binary | std::ios::trunc) << after;
             fs::last_write_time(listFile, when);
         }},
        {"removed", [&] { fs::remove(listFile); }},
    };
    start({});
    const auto shownList = [&] {
        std::vector<std::pair<std::string, bool>> r;
        for (const auto &e : app->TmpList.entries())
            r.emplace_back(e.text, e.ticked);
        for (const auto &e : r)
            EXPECT_TRUE(app->TmpList.containsTrimmed(e.first)) << e.first;
        return std::make_pair(r, app->StatusBar1.panels.at(1).text);
    };
    for (const auto &c : cases) {
        for (const bool ofAnotherFile : {false, true}) {
            files::writeAtomic(listFile, before);
            files::writeAtomic(other, after);
            // Settled: a file changed in the last moments is read again in any case.
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            auto reading = std::async(std::launch::async, [&] {
                               return shopping_list::readListFile(ofAnotherFile ? other : listFile);
                           }).get();
            c.change();
            app->TmpList.clear();
            app->today.LoadListFile(std::move(reading));
            const auto taken = shownList();
            app->TmpList.clear();
            app->today.LoadListFile();
            EXPECT_EQ(taken, shownList()) << c.what << (ofAnotherFile ? ", another file's" : "");
        }
    }
}

} // namespace
