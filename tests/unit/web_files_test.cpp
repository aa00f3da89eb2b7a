#include "web/recipe_page.h"

#include "temp_folder.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

class WebFiles : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        data = dir + "Data/";
        pages = dir + "My Pages/";
        std::filesystem::create_directories(data + "graphics");
        std::filesystem::create_directories(pages);
        files::writeAtomic(data + "gofore.jpg", "go");
        files::writeAtomic(data + "graphics/backsample.gif", "back");
        files::writeAtomic(data + "graphics/topsample.gif", "top");
        files::writeAtomic(data + "graphics/sidesample.gif", "side");
        style = web::defaultWebStyle(data);
    }
    std::string data, pages;
    web::WebStyle style;
};

} // namespace

TEST_F(WebFiles, PageUnderLowerCaseNameInFolderOfItsOwnCase) {
    files::writeAtomic(data + "Apple Pie.txt", "Peel.");
    files::writeAtomic(data + "Apple Pie.rcp", "Produce\xB0 Apples\r\n");
    files::writeAtomic(pages + "apple pie.htm", "an older page");
    const auto written =
        web::MakeRecipePage(pages + "Apple Pie.htm", "Apple Pie", data, pages, style);
    EXPECT_EQ(written, pages + "apple pie.htm");
    EXPECT_EQ(web::recipePagePath(pages, "Apple Pie"), written);
    EXPECT_FALSE(files::exists(pages + "Apple Pie.htm"));
    EXPECT_EQ(files::readAll(written),
              web::recipePageText(style, "Apple Pie", "Peel.", "Produce\xB0 Apples\r\n"));
    // The pictures lie beside the page under the names it uses.
    EXPECT_EQ(files::readAll(pages + "gofore.jpg"), "go");
    EXPECT_EQ(files::readAll(pages + "backsample.gif"), "back");
    EXPECT_EQ(files::readAll(pages + "topsample.gif"), "top");
    EXPECT_EQ(files::readAll(pages + "sidesample.gif"), "side");
    // Nothing but the page and the pictures is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(pages))
        ++entries;
    EXPECT_EQ(entries, 5);
}

TEST_F(WebFiles, MissingRecipeFiles) {
    // The ingredient file is created empty when the list is included; a missing
    // instruction file reads as empty and is not created.
    const auto written = web::MakeRecipePage(pages + "Toast.htm", "Toast", data, pages, style);
    EXPECT_TRUE(files::exists(data + "Toast.rcp"));
    EXPECT_EQ(files::length(data + "Toast.rcp"), 0u);
    EXPECT_FALSE(files::exists(data + "Toast.txt"));
    const auto page = files::readAll(written);
    EXPECT_NE(page.find("<tr><td></td></tr>\r\n</table>\r\n<br><b>Shopping List:</b><p>\r\n"
                        "<table border=0 cellspacing=0 width=\"100%\">\r\n</table>\r\n"),
              std::string::npos);

    style.includeList = false;
    web::MakeRecipePage(pages + "Tea.htm", "Tea", data, pages, style);
    EXPECT_FALSE(files::exists(data + "Tea.rcp"));
    EXPECT_EQ(files::readAll(pages + "tea.htm").find("Shopping List"), std::string::npos);
}

TEST_F(WebFiles, PageInMissingFolderThrows) {
    EXPECT_THROW(
        web::MakeRecipePage(dir + "nowhere/toast.htm", "Toast", data, dir + "nowhere/", style),
        files::FileError);
}

TEST_F(WebFiles, CopyGraphicsSkipsWhatItCannotCopy) {
    style.backGraphicPath = data + "graphics/Missing.gif";      // no source
    style.topGraphicPath = "TopSample.gif";                     // no folder in the path
    style.sideGraphicPath = "  " + data + "graphics/SIDE.Gif "; // capitals, blanks
    files::writeAtomic(data + "graphics/SIDE.Gif", "big side");
    files::remove(data + "gofore.jpg");
    web::CopyGraphics(data, pages, style);
    EXPECT_FALSE(files::exists(pages + "missing.gif"));
    EXPECT_FALSE(files::exists(pages + "topsample.gif"));
    EXPECT_FALSE(files::exists(pages + "gofore.jpg"));
    EXPECT_EQ(files::readAll(pages + "side.gif"), "big side");
    // A page folder that does not exist fails every copy, silently.
    EXPECT_NO_THROW(web::CopyGraphics(data, dir + "nowhere/", style));
}

TEST_F(WebFiles, CopyGraphicsNeverOpensAPipe) {
    // Reading a pipe nobody writes to would wait for ever: as a picture it is skipped, and
    // as the place of a copy it is replaced, not compared.
    ASSERT_EQ(::mkfifo((data + "graphics/pipe.gif").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((pages + "topsample.gif").c_str(), 0644), 0);
    style.backGraphicPath = data + "graphics/pipe.gif";
    files::writeAtomic(data + "graphics/topsample.gif", "");
    web::CopyGraphics(data, pages, style);
    EXPECT_FALSE(files::exists(pages + "pipe.gif"));
    EXPECT_TRUE(files::exists(pages + "topsample.gif"));
    EXPECT_FALSE(std::filesystem::is_fifo(pages + "topsample.gif"));
    EXPECT_EQ(files::readAll(pages + "sidesample.gif"), "side");
}

TEST_F(WebFiles, CopyGraphicsReplacesOldCopiesButNeverCopiesOntoItself) {
    files::writeAtomic(pages + "topsample.gif", "an old top");
    files::writeAtomic(pages + "sidesample.gif", "edis"); // the same length, other bytes
    web::CopyGraphics(data, pages, style);
    EXPECT_EQ(files::readAll(pages + "topsample.gif"), "top");
    EXPECT_EQ(files::readAll(pages + "sidesample.gif"), "side");

    // Pages made in the graphics folder itself: the pictures are their own copies.
    const auto graphics = data + "graphics/";
    web::CopyGraphics(data, graphics, style);
    EXPECT_EQ(files::readAll(graphics + "backsample.gif"), "back");
    EXPECT_EQ(files::readAll(graphics + "topsample.gif"), "top");
    EXPECT_EQ(files::readAll(graphics + "sidesample.gif"), "side");
    EXPECT_EQ(files::readAll(graphics + "gofore.jpg"), "go");
    // ... and so is gofore.jpg when the pages go into the data folder.
    web::CopyGraphics(data, data, style);
    EXPECT_EQ(files::readAll(data + "gofore.jpg"), "go");
}

TEST_F(WebFiles, PreviewPageInDataFolder) {
    const auto path = web::writePreviewPage(data, style);
    EXPECT_EQ(path, data + "preview.htm");
    EXPECT_EQ(files::readAll(path), web::previewPageText(style));
    // Nothing is copied for the preview.
    EXPECT_FALSE(files::exists(data + "backsample.gif"));
}
