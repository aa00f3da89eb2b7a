// The item and category commands keep the item file's records in memory between
// commands. Whatever happens in between (another program rewriting the file, in place or
// by a new file, at once or after it settled; undo and redo), every command must leave
// the file exactly as the plain rule applied to the file as it stands would, and the
// items shown must be those a plain scan of the file gives.
#include "tests/unit/record_fixtures.h"
#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace {

using catalogue::categoryOf;
using catalogue::itemOf;
using Records = std::vector<std::string>;

Records recordsOf(const std::string &bytes) {
    Records r;
    for (std::size_t at = 0; at + 60 <= bytes.size(); at += 60)
        r.push_back(bytes.substr(at, 60));
    return r;
}

std::string bytesOf(const Records &records) {
    std::string out;
    for (const auto &r : records)
        out += r;
    return out;
}

std::string trimmed(std::string_view s) {
    return std::string(text::trim(s));
}

// The rules of the commands, as plain scans of the file's records.
namespace plain {

void newItem(Records &r, const std::string &category, const std::string &answer) {
    const auto record = catalogue::ItemRecord::make(category, catalogue::withoutTickMark(answer));
    if (std::find(r.begin(), r.end(), record.bytes()) == r.end()) r.push_back(record.bytes());
}

// The first record of the category (all 30 characters) whose item trimmed is `item`.
Records::iterator find(Records &r, const std::string &category30, const std::string &item) {
    return std::find_if(r.begin(), r.end(), [&](const std::string &x) {
        return categoryOf(x) == category30 && trimmed(itemOf(x)) == trimmed(item);
    });
}

void changeName(Records &r, const std::string &category30, const std::string &item,
                const std::string &answer) {
    const auto name = catalogue::withoutTickMark(answer);
    if (text::isBlank(name)) return;
    if (auto it = find(r, category30, item); it != r.end())
        *it = category30 + text::fixed30(text::trim(name));
}

void move(Records &r, const std::string &category30, const std::string &item,
          const std::string &target) {
    if (auto it = find(r, category30, item); it != r.end())
        *it = text::fixed30(target) + std::string(itemOf(*it));
}

void deleteItem(Records &r, const std::string &category, const std::string &item) {
    std::erase_if(r, [&](const std::string &x) {
        return trimmed(categoryOf(x)) == trimmed(category) && trimmed(itemOf(x)) == trimmed(item);
    });
}

void renameCategory(Records &r, const std::string &category, const std::string &answer) {
    const auto name = catalogue::withoutTickMark(answer);
    if (text::isBlank(name)) return;
    for (auto &x : r)
        if (trimmed(categoryOf(x)) == trimmed(category))
            x = text::fixed30(name) + std::string(itemOf(x));
}

} // namespace plain

class ItemCommands : public TempFolderTest, public ScriptedScreen {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        files::writeAtomic(dir + "category.lst",
                           fixtures::categories({"Dairy", "Produce", "Bakery", "Fish"}));
        files::writeAtomic(itemPath(), randomItems());
        startScreen(dir, {});
    }
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }

    std::string itemPath() const { return dir + "std_item.lst"; }

    template <typename T> const T &pick(const std::vector<T> &from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    bool chance(int percent) {
        return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
    }

    // Names that meet the edge rules: padding on either side, a tick mark, past 30
    // characters, a category the list does not show, the same item twice.
    std::string randomItems() {
        static const std::vector<std::string> categories = {
            "Dairy", "Produce", "Bakery", " Dairy", "Dairy  ", "Orphans", "Fish"};
        std::string out;
        const int n = std::uniform_int_distribution<int>(0, 14)(random);
        for (int i = 0; i < n; ++i)
            out += catalogue::ItemRecord::make(pick(categories), pick(names())).bytes();
        return out;
    }
    const std::vector<std::string> &names() {
        static const std::vector<std::string> n = {
            "Milk", " Milk", "Milk  ",    "Kale",
            "Eggs", "*Star", "Rye bread", "A name well beyond thirty characters long",
            "   "};
        return n;
    }

    void answerText(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        headless->dialogs.queue(a);
    }

    // Clicks an entry of `list` at random; false when the list is empty.
    bool clickAnyOf(ui::ListBox &list) {
        if (list.count() == 0) return false;
        list.setListIndex(std::uniform_int_distribution<int>(0, list.count() - 1)(random));
        list.raise(ui::Event::Click);
        return true;
    }
    // Clicks a category of the list, at random; false when the list is empty.
    bool clickCategory() { return clickAnyOf(app->CatList); }
    // Clicks an item of the category shown, at random; false when it shows none.
    bool clickItem() { return clickAnyOf(app->StdList); }

    // Another program changes the file: in place keeping its inode (with its modified
    // time set back, so only the change time tells) or by a new file; now and then
    // nothing waits for the file to settle.
    void changeElsewhere() {
        const std::string bytes = randomItems();
        if (chance(50)) {
            struct stat st {};
            ::stat(itemPath().c_str(), &st);
            const int fd = ::open(itemPath().c_str(), O_WRONLY | O_TRUNC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            ::close(fd);
            const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            ::utimensat(AT_FDCWD, itemPath().c_str(), times, 0);
        } else {
            files::writeAtomic(itemPath(), bytes);
        }
        if (chance(50)) std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }

    // What a plain scan of the file shows for the category in CatEdit.
    std::vector<std::string> plainlyShown() {
        std::vector<std::string> shown;
        if (app->CatEdit.text().empty()) return shown;
        for (const auto &r : recordsOf(files::readAll(itemPath())))
            if (categoryOf(r) == app->CatEdit.text()) shown.emplace_back(itemOf(r));
        std::sort(shown.begin(), shown.end()); // the list shows its entries sorted
        return shown;
    }
    std::vector<std::string> shown() {
        std::vector<std::string> s;
        for (const auto &e : app->StdList.entries())
            s.push_back(e.text);
        std::sort(s.begin(), s.end());
        return s;
    }

    std::mt19937 random{18};
};

TEST_F(ItemCommands, EachCommandGivesWhatThePlainScanGivesWhateverChangedBetween) {
    int commands = 0, historyChanges = 0;
    app->history.changed.connect([&] { ++historyChanges; });
    // The item file before the last command, when that command was a step of the history
    // and nothing changed the file since.
    std::optional<std::string> beforeLastStep;
    for (int round = 0; round < 400; ++round) {
        const int what = std::uniform_int_distribution<int>(0, 6)(random);
        if (what == 0) {
            changeElsewhere();
            beforeLastStep.reset();
            continue;
        }
        if (!clickCategory()) continue;
        const std::string was = files::readAll(itemPath());
        Records expected = recordsOf(was);
        const int historyChangesWere = historyChanges;
        const std::string category = app->CatEdit.text();
        std::string caption;
        switch (what) {
        case 1: {
            const auto name = pick(names());
            if (text::isBlank(name)) continue;
            plain::newItem(expected, category, name);
            answerText(name);
            app->menu.choose("mu_NewItem");
            caption = "new item " + name;
            break;
        }
        case 2: {
            if (!clickItem() || text::isBlank(app->StdEdit.text())) continue;
            const auto item = app->StdEdit.text();
            const auto name = pick(names());
            plain::changeName(expected, text::fixed30(category), item, name);
            answerText(name);
            app->menu.choose("mu_EditItem");
            app->ChangeName.raise(ui::Event::Click);
            caption = "rename " + item + " to " + name;
            break;
        }
        case 3: {
            if (!clickItem() || text::isBlank(app->StdEdit.text())) continue;
            const auto item = app->StdEdit.text();
            plain::deleteItem(expected, category, item);
            answer(platform::Answer::Yes);
            app->menu.choose("mu_DeleteItem");
            caption = "delete " + item;
            break;
        }
        case 4: {
            if (!clickItem() || text::isBlank(app->StdEdit.text())) continue;
            const auto item = app->StdEdit.text();
            app->menu.choose("mu_EditItem");
            const int target =
                std::uniform_int_distribution<int>(0, app->CatList.count() - 1)(random);
            plain::move(expected, text::fixed30(category), item, app->CatList.text(target));
            app->CatList.setListIndex(target);
            app->CatList.raise(ui::Event::DblClick);
            caption = "move " + item + " to " + app->CatList.text(target);
            break;
        }
        case 5: {
            const auto name = pick(std::vector<std::string>{"Dairy", "Greens", " Bakery", "  "});
            plain::renameCategory(expected, category, name);
            answerText(name);
            app->menu.choose("mu_EditCategory");
            caption = "rename category " + category + " to " + name;
            break;
        }
        case 6: {
            // Undo and redo put back exactly the file before and after the last step.
            if (!beforeLastStep) continue;
            app->menu.choose("mu_Undo");
            EXPECT_EQ(files::readAll(itemPath()), *beforeLastStep) << "undo, round " << round;
            app->menu.choose("mu_Redo");
            beforeLastStep.reset();
            // The window shows what the step showed; a click reads a category afresh.
            clickCategory();
            caption = "undo and redo";
            break;
        }
        }
        ++commands;
        ASSERT_EQ(headless->dialogs.pending(), 0u) << caption;
        EXPECT_EQ(files::readAll(itemPath()), bytesOf(expected)) << caption << ", round " << round;
        EXPECT_EQ(shown(), plainlyShown()) << caption << ", round " << round;
        if (what != 6 && historyChanges != historyChangesWere) beforeLastStep = was;
    }
    EXPECT_GT(commands, 100); // the random run did exercise the commands
}

// Start-up reads the item file while the title window is up and holds what it read: the
// first click after a start shows what a plain scan of the file shows then, whether or not
// the file had settled before the start, and whether or not another program changed it
// after.
TEST_F(ItemCommands, TheFirstClickAfterAStartShowsTheFileAsItIsThen) {
    for (int round = 0; round < 16; ++round) {
        files::writeAtomic(itemPath(), randomItems());
        if (round % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(120));
        startScreen(dir, {});
        if (round % 4 < 2) changeElsewhere();
        if (!clickCategory()) continue;
        EXPECT_EQ(shown(), plainlyShown()) << "round " << round;
    }
}

} // namespace
