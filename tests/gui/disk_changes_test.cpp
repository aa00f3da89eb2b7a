// The real window hears of changes on disk through the desktop's file watch: a list file
// replaced by renaming another over it (as sync tools write) is merged into today's list,
// and so is the next one, after the watch on the replaced file has ended with it.
#include "tests/gui/app_fixture.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

class DiskChangesTest : public guitest::AppTest {
  protected:
    void SetUp() override {
        makeFolder("grocella-disk");
        listFile_ = dir_ + "My Shopping List.gcl";
        files::writeAtomic(listFile_, "A\r\n");
        startApp();
    }
    // Lets the event loop run until TmpList's first entry is `first` or three seconds pass.
    bool waitForFirstEntry(const std::string &first) {
        QElapsedTimer t;
        t.start();
        auto &list = app_->screen().TmpList;
        while (t.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (list.count() > 0 && list.text(0) == first) return true;
        }
        return false;
    }
    // Another program writes the list: a new file renamed over the old one.
    void replaceList(const std::string &content) {
        const std::string other = dir_ + ".other-writer";
        FILE *f = std::fopen(other.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        std::rename(other.c_str(), listFile_.c_str());
    }
    std::string listFile_;
};

TEST_F(DiskChangesTest, ListReplacedByRenameIsMergedEachTime) {
    auto &screen = app_->screen();
    screen.today.addFromCatalogue("special", "Tea"); // this window's own, not yet saved
    replaceList("0\r\nA\r\n");
    ASSERT_TRUE(waitForFirstEntry("0")) << "first change not noticed";
    EXPECT_EQ(files::readAll(listFile_), "0\r\nA\r\nspecial\xB0 Tea\r\n"); // merged, saved
    // The other program removes 0 and A and adds B.
    replaceList("B\r\nspecial\xB0 Tea\r\n");
    ASSERT_TRUE(waitForFirstEntry("B")) << "the watch was not armed again after the rename";
    EXPECT_EQ(screen.TmpList.count(), 2);
}

// The data folder's directory is read on the watch's own thread after a change in it; the
// recipe view then shows exactly what the folder holds.
TEST_F(DiskChangesTest, RecipesAddedOrRemovedElsewhereShowInTheRecipeView) {
    auto &screen = app_->screen();
    screen.menu.choose("mu_ShowRecipeCollection");
    const auto waitFor = [&](auto shown) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (shown()) return true;
        }
        return false;
    };
    const auto lists = [&](const std::string &name) {
        for (int i = 0; i < screen.File1.count(); ++i)
            if (screen.File1.text(i) == name) return true;
        return false;
    };
    const int before = screen.File1.count();
    files::writeAtomic(dir_ + "Stew.rcp", "A\r\n");
    ASSERT_TRUE(waitFor([&] { return lists("Stew.rcp"); })) << "the new recipe was not listed";
    EXPECT_EQ(screen.File1.count(), before + 1);
    files::remove(dir_ + "Stew.rcp");
    ASSERT_TRUE(waitFor([&] { return !lists("Stew.rcp"); })) << "the removed recipe stayed";
    EXPECT_EQ(screen.File1.count(), before);
}

} // namespace
