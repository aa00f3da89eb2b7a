// Saves of the item file written in the background: a later save supersedes one still
// waiting, a read of the file waits for the save, and a save that fails is reported with
// the very error the same save done at once reports, after which the window shows what
// the file holds.
#include "tests/unit/record_fixtures.h"
#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

class BackgroundSaves : public TempFolderTest, public ScriptedScreen {
  protected:
    void TearDown() override {
        files::waitForWrites();
        files::setWritingInBackground(false);
        if (!locked.empty()) lock(locked, false);
        app.reset();
        TempFolderTest::TearDown();
    }

    // A folder no file can be created in, even by the superuser (who passes over
    // permissions but not the immutable flag).
    void lock(const std::string &folder, bool on) {
        ::chmod(folder.c_str(), on ? 0555 : 0755);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
        locked = on ? folder : "";
    }

    void answerText(const std::string &text) {
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = text;
        headless->dialogs.queue(a);
    }

    std::vector<std::string> shown() {
        std::vector<std::string> s;
        for (const auto &e : app->StdList.entries())
            s.emplace_back(text::trim(e.text));
        return s;
    }

    void addCream() {
        app->CatList.setListIndex(0);
        app->CatList.raise(ui::Event::Click);
        answerText("Cream");
        app->menu.choose("mu_NewItem");
    }

    std::string locked;
};

TEST_F(BackgroundSaves, AFailedSaveIsReportedAsAtOnceAndTheWindowShowsTheFile) {
    // The item file lies in a folder where its new version cannot be created: it can
    // be read, not replaced.
    struct Run {
        std::string errors;
        std::vector<std::string> shown;
        std::string file;
        bool canUndo;
    };
    auto run = [&](bool inBackground) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "locked");
        files::writeAtomic(dir + "category.lst", fixtures::categories({"Dairy"}));
        files::writeAtomic(dir + "locked/items.lst", fixtures::items({{"Dairy", "Milk"}}));
        std::filesystem::create_symlink(dir + "locked/items.lst", dir + "std_item.lst");
        startScreen(dir, {});
        lock(dir + "locked", true);
        files::setWritingInBackground(inBackground);
        transcript.str("");
        addCream();
        files::waitForWrites();
        app->reportFailedWrites();
        Run r;
        std::istringstream lines(transcript.str());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("error ")) r.errors += line + "\n";
        r.shown = shown();
        r.file = files::readAll(dir + "std_item.lst");
        r.canUndo = app->history.canUndo();
        lock(dir + "locked", false);
        app.reset();
        return r;
    };
    const Run atOnce = run(false);
    const Run later = run(true);
    ASSERT_NE(atOnce.errors, "");
    EXPECT_EQ(later.errors, atOnce.errors);
    EXPECT_EQ(later.shown, atOnce.shown);
    EXPECT_EQ(later.shown, std::vector<std::string>{"Milk"});
    EXPECT_EQ(later.file, fixtures::items({{"Dairy", "Milk"}}));
    EXPECT_FALSE(later.canUndo);
}

TEST_F(BackgroundSaves, TheLastSaveWinsAndReadsWaitForIt) {
    files::writeAtomic(dir + "category.lst", fixtures::categories({"Dairy"}));
    files::writeAtomic(dir + "std_item.lst", fixtures::items({{"Dairy", "Milk"}}));
    startScreen(dir, {});
    files::setWritingInBackground(true);
    const std::string path = dir + "std_item.lst";
    auto bytes = [](const std::string &s) { return std::make_shared<const std::string>(s); };
    for (int n = 0; n < 50; ++n)
        files::writeAtomicInBackground(path, nullptr, bytes("save " + std::to_string(n)));
    // Read at once: the last save, never an earlier one or a part of one.
    EXPECT_EQ(files::readAll(path), "save 49");
    // A command after them starts from what they left: too short to be a record.
    addCream();
    EXPECT_EQ(files::readAll(path), fixtures::items({{"Dairy", "Cream"}}));
}

TEST_F(BackgroundSaves, TheFindBoxFindsWhatASaveStillUnderWayWillWrite) {
    // A catalogue large enough that its save takes a while: the search just after the
    // command likely meets it under way, the one after waiting never does.
    std::vector<std::pair<std::string, std::string>> many = {{"Dairy", "Milk"}};
    for (int n = 0; n < 50000; ++n)
        many.emplace_back("Produce", "Kale " + std::to_string(n));
    files::writeAtomic(dir + "category.lst", fixtures::categories({"Dairy", "Produce"}));
    files::writeAtomic(dir + "std_item.lst", fixtures::items(many));
    startScreen(dir, {});
    files::setWritingInBackground(true);
    auto &find = app->FindForm;
    const auto found = [&](const std::string &typed) {
        find.FindEd.setText(typed);
        find.FindEd.raise(ui::Event::Change);
        std::vector<std::string> texts;
        for (int i = 0; i < find.FindList.count(); ++i)
            texts.push_back(find.FindList.text(i));
        return texts;
    };
    app->menu.choose("mu_FindItem");
    ASSERT_EQ(found("milk"), std::vector<std::string>{"Dairy\xB0 Milk"});
    addCream();
    app->menu.choose("mu_FindItem");
    EXPECT_EQ(found("cream"), std::vector<std::string>{"Dairy\xB0 Cream"});
    EXPECT_EQ(found("kale 4999").size(), 11u);
    files::waitForWrites();
    EXPECT_EQ(found("cream"), std::vector<std::string>{"Dairy\xB0 Cream"});
    EXPECT_EQ(found("milk"), std::vector<std::string>{"Dairy\xB0 Milk"});
}

} // namespace
