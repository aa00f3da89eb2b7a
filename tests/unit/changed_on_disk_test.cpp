// What the main window keeps from its files between two commands (the items grouped by
// category, the find box's index, the recipe files listed) is read again once a file
// changed on disk, whichever part of its stamp changed: the results are those of reading
// the files afresh.
#include "tests/unit/record_fixtures.h"
#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using fixtures::categories;
using fixtures::items;

// Past the moments after a change in which a stamp is not trusted.
void letSettle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

timespec modifiedTime(const std::string &path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
}

// Sets a file's modified time back, so only its other stamps tell of the change.
void restoreModifiedTime(const std::string &path, timespec was) {
    const timespec times[2] = {{0, UTIME_OMIT}, was};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Rewrites the file in place, keeping its inode.
void overwriteInPlace(const std::string &path, const std::string &bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

void appendInPlace(const std::string &path, const std::string &bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

class ChangedOnDisk : public TempFolderTest, public ScriptedScreen {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        files::writeAtomic(dir + "category.lst", categories({"Dairy", "Produce"}));
        files::writeAtomic(dir + "std_item.lst", items({{"Dairy", "Milk"}, {"Produce", "Kale"}}));
        files::writeAtomic(dir + "Soup.rcp", "");
        letSettle();
        startScreen(dir, {});
        letSettle(); // the start-up writes the settings into the folder
    }
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }

    std::vector<std::string> itemsShownFor(const std::string &category) {
        app->CatList.setListIndex(-1);
        for (int i = 0; i < app->CatList.count(); ++i)
            if (text::trim(app->CatList.text(i)) == category) app->CatList.setListIndex(i);
        app->CatList.raise(ui::Event::Click);
        std::vector<std::string> shown;
        for (const auto &e : app->StdList.entries())
            shown.emplace_back(text::trim(e.text));
        return shown;
    }
    std::vector<std::string> found(const std::string &typed) {
        app->FindForm.FindEd.setText(typed);
        app->FindForm.FindEd.raise(ui::Event::Change);
        std::vector<std::string> texts;
        for (int i = 0; i < app->FindForm.FindList.count(); ++i)
            texts.push_back(app->FindForm.FindList.text(i));
        return texts;
    }
    std::vector<std::string> recipesListed() {
        app->menu.choose("mu_ShowRecipeCollection");
        std::vector<std::string> names;
        for (int i = 0; i < app->File1.count(); ++i)
            names.push_back(app->File1.text(i));
        app->menu.choose("mu_ShowItemLists");
        return names;
    }
};

TEST_F(ChangedOnDisk, ItemFileChangesAreSeenByTheNextClickAndSearch) {
    const std::string path = dir + "std_item.lst";
    struct Change {
        const char *what;
        std::function<void()> make;
        std::vector<std::string> dairy; // what the click shows afterwards
    };
    const std::vector<Change> changes = {
        // Same size, same inode, modified time set back: only the change time differs.
        {"rewritten in place",
         [&] {
             const auto was = modifiedTime(path);
             overwriteInPlace(path, items({{"Dairy", "Mild"}, {"Produce", "Kale"}}));
             restoreModifiedTime(path, was);
         },
         {"Mild"}},
        // Same size, a new file renamed over it: its inode differs.
        {"replaced by another file",
         [&] {
             const auto was = modifiedTime(path);
             files::writeAtomic(path, items({{"Dairy", "Mile"}, {"Produce", "Kale"}}));
             restoreModifiedTime(path, was);
         },
         {"Mile"}},
        {"grown",
         [&] {
             appendInPlace(path, items({{"Dairy", "Cream"}}));
         },
         {"Cream", "Mile"}},
        {"removed", [&] { files::remove(path); }, {}},
    };
    app->menu.choose("mu_FindItem");
    EXPECT_EQ(itemsShownFor("Dairy"), std::vector<std::string>{"Milk"});
    EXPECT_EQ(found("mil"), std::vector<std::string>{"Dairy\xB0 Milk"});
    for (const auto &c : changes) {
        c.make();
        letSettle();
        EXPECT_EQ(itemsShownFor("Dairy"), c.dairy) << c.what;
        std::vector<std::string> expectedFound;
        for (const auto &item : c.dairy)
            expectedFound.push_back("Dairy\xB0 " + item);
        std::sort(expectedFound.begin(), expectedFound.end());
        auto result = found("m");
        std::erase_if(result, [](const std::string &t) { return !t.starts_with("Dairy"); });
        std::sort(result.begin(), result.end());
        EXPECT_EQ(result, expectedFound) << c.what;
    }
}

TEST_F(ChangedOnDisk, AnIndexBuiltOnTheSideIsBroughtUpToDateAtItsFirstUse) {
    app->FindForm.prepareIndex();
    appendInPlace(dir + "std_item.lst", items({{"Dairy", "Cream"}}));
    letSettle();
    EXPECT_EQ(found("cream"), std::vector<std::string>{"Dairy\xB0 Cream"});
    EXPECT_EQ(found("mil"), std::vector<std::string>{"Dairy\xB0 Milk"});
}

TEST_F(ChangedOnDisk, CategoryFileChangesAreSeenByTheNextSearch) {
    app->menu.choose("mu_FindItem");
    EXPECT_EQ(found("kale"), std::vector<std::string>{"Produce\xB0 Kale"});
    // Without its category, an item is not found.
    files::writeAtomic(dir + "category.lst", categories({"Dairy", "Fruits"}));
    letSettle();
    EXPECT_EQ(found("kale"), std::vector<std::string>{});
}

TEST_F(ChangedOnDisk, EnterAfterAChangeAddsTheCurrentResultWhileItExists) {
    const std::string path = dir + "std_item.lst";
    auto &find = app->FindForm;
    app->menu.choose("mu_FindItem");
    files::writeAtomic(path,
                       items({{"Dairy", "Milk"}, {"Dairy", "Oat Milk"}, {"Produce", "Kale"}}));
    letSettle();
    ASSERT_EQ(found("milk"), (std::vector<std::string>{"Dairy\xB0 Milk", "Dairy\xB0 Oat Milk"}));
    find.FindList.setListIndex(1);
    // An item before it in the results: the same result stays current and is added.
    files::writeAtomic(path, items({{"Dairy", "Milk"},
                                    {"Dairy", "Buttermilk"},
                                    {"Dairy", "Oat Milk"},
                                    {"Produce", "Kale"}}));
    letSettle();
    find.FindEd.raise(ui::Event::KeyDown, 13);
    ASSERT_EQ(app->TmpList.count(), 1);
    EXPECT_EQ(text::trim(app->TmpList.text(0)), "Dairy\xB0 Oat Milk");
    EXPECT_EQ(find.FindList.currentText(), "Dairy\xB0 Oat Milk");
    EXPECT_EQ(find.FindList.count(), 3);
    // Removed from the file, it is no longer there to add.
    files::writeAtomic(path, items({{"Dairy", "Milk"}, {"Produce", "Kale"}}));
    letSettle();
    find.FindEd.raise(ui::Event::KeyDown, 13);
    EXPECT_EQ(app->TmpList.count(), 1);
    EXPECT_EQ(find.FindList.listIndex(), -1);
    EXPECT_EQ(find.FindList.count(), 1);
}

TEST_F(ChangedOnDisk, ChangesInTheMomentAfterAnotherAreSeenToo) {
    // Read at once after a change, the next change may fall in the same tick of the file
    // system's clock: nothing read in that moment is kept.
    const std::string path = dir + "std_item.lst";
    files::writeAtomic(path, items({{"Dairy", "Milk"}, {"Produce", "Kale"}}));
    EXPECT_EQ(itemsShownFor("Dairy"), std::vector<std::string>{"Milk"});
    const auto was = modifiedTime(path);
    overwriteInPlace(path, items({{"Dairy", "Mild"}, {"Produce", "Kale"}}));
    restoreModifiedTime(path, was);
    EXPECT_EQ(itemsShownFor("Dairy"), std::vector<std::string>{"Mild"});
}

TEST_F(ChangedOnDisk, RecipeFilesAddedOrRemovedShowInTheRecipeView) {
    EXPECT_EQ(recipesListed(), std::vector<std::string>{"Soup.rcp"});
    files::writeAtomic(dir + "Bread.rcp", "");
    letSettle();
    EXPECT_EQ(recipesListed(), (std::vector<std::string>{"Bread.rcp", "Soup.rcp"}));
    files::remove(dir + "Soup.rcp");
    letSettle();
    EXPECT_EQ(recipesListed(), std::vector<std::string>{"Bread.rcp"});
}

} // namespace
