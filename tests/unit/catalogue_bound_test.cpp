// A catalogue file far beyond any real catalogue (a damaged or sparse file) is reported by
// name without being read, and left as it is; the application goes on running.
#include "catalogue/records.h"
#include "platform/files.h"

#include "tests/unit/scripted_screen.h"
#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class CatalogueBoundTest : public TempFolderTest, public ScriptedScreen {
  protected:
    void TearDown() override {
        app.reset();
        TempFolderTest::TearDown();
    }
    // Disk space the file really takes.
    static long long blocksOf(const std::string &path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_blocks) : -1;
    }
};

TEST_F(CatalogueBoundTest, AGiantSparseCatalogueFileIsReportedAndLeftAlone) {
    constexpr off_t Giant = 1LL << 30;
    for (const char *name : {catalogue::CategoryFile, catalogue::ItemFile}) {
        SCOPED_TRACE(name);
        app.reset();
        transcript.str("");
        const std::string dir = this->dir + name + "/";
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        files::writeAtomic(dir + catalogue::CategoryFile, text::fixed30("Dairy"));
        files::writeAtomic(dir + catalogue::ItemFile,
                           text::fixed30("Dairy") + text::fixed30("Milk"));
        ASSERT_EQ(::truncate((dir + name).c_str(), Giant), 0);
        const auto blocks = blocksOf(dir + name);

        startScreen(dir, {"Dairy\xB0 Milk"});
        app->CatList.setListIndex(0);
        app->CatList.raise(ui::Event::Click);
        headless::ScriptedAnswer a;
        a.kind = headless::ScriptedAnswer::Kind::Input;
        a.text = "Cream";
        headless->dialogs.queue(a);
        app->menu.choose("mu_NewItem");
        EXPECT_TRUE(app->requestClose());

        const std::string report = "is damaged";
        EXPECT_NE(transcript.str().find(dir + name + " " + report), std::string::npos)
            << transcript.str();
        EXPECT_EQ(files::length(dir + name), static_cast<std::uint64_t>(Giant));
        EXPECT_EQ(blocksOf(dir + name), blocks);
        // Today's list is saved as ever.
        EXPECT_EQ(files::readAll(dir + "My Shopping List.gcl"), "Dairy\xB0 Milk\r\n");
    }
}

} // namespace
