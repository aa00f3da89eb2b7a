/*
 * Checks the HTML pieces of a recipe page byte for byte: the style block, the page opening for
 * recipe, index and preview pages, the recipe and shopping-list tables, the index link rows and
 * closings, and the whole preview page. Every expected line ends in CRLF. The expected texts are
 * built from shared constants, so a change to the fixed framing of the style block shows up in
 * every case that uses them.
 */
#include "web/page_parts.h"
#include "web/recipe_page.h"

#include "temp_folder.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// StyleHead and StyleTail frame every style block. Only the colour lines between them change from
// case to case; the size and family in StyleHead are the default settings.
const std::string StyleHead = "<style type=\"text/css\">\r\n<!--\r\ntable, body\r\n{\r\n"
                              "font-size:100%;\r\nfont-family:\"Arial\";\r\n";
const std::string StyleTail = "}\r\n-->\r\n</style>";

// The whole page of "Apple Pie" on the default settings of the data folder "/data/".
const std::string DefaultPage =
    "<html>\r\n<head>\r\n" + StyleHead + "color:#000000;\r\n" + StyleTail +
    "\r\n</head>\r\n"
    "<body background=\"backsample.gif\">\r\n"
    "<table align=\"center\" width=\"640\"><tr><td>\r\n"
    "<img src=\"topsample.gif\"><p>\r\n"
    "<table><tr><td valign=\"top\"><img src=\"sidesample.gif\"></td><td valign=\"top\">\r\n"
    "<table border=0 cellspacing=0 width=\"100%\">\r\n"
    "<tr><td><b>Apple Pie</b></td></tr>\r\n"
    "<tr><td>&nbsp;</td></tr>\r\n"
    "<tr><td>\r\nPeel the apples.<br>\r\n<br>\r\nBake <i>hot</i>.<br></td></tr>\r\n"
    "</table>\r\n"
    "<br><b>Shopping List:</b><p>\r\n"
    "<table border=0 cellspacing=0 width=\"100%\">\r\n"
    "<tr><td>Dairy</td><td> Milk</td></tr>\r\n"
    "<tr><td>&nbsp;</td><td> Butter</td></tr>\r\n"
    "<tr><td>Produce</td><td> Apples</td></tr>\r\n"
    "</table>\r\n"
    "</td></tr></table>\r\n"
    "</td></tr></table>\r\n"
    "</body></html>\r\n";

// The leading and trailing blanks and the blank middle line show, in DefaultPage, that
// instructions are trimmed, that each line break becomes "<br>", and that markup such as <i>
// passes through unchanged.
const std::string Instructions = "  Peel the apples.\r\n\r\nBake <i>hot</i>.  ";
// Each line holds a category, the category sign and an item. In DefaultPage the second Dairy row
// shows "&nbsp;" because a category repeated on the next line is printed only once.
const std::string Ingredients = "Dairy\xB0 Milk\r\nDairy\xB0 Butter\r\nProduce\xB0 Apples\r\n";

} // namespace

// The colour fields are read as numbers with the red byte first: backColor "65535" is 0x00FFFF,
// which gives red FF, green FF and blue 00, so "#FFFF00". A colour field that is not a number, is
// empty, or is too large for 32 bits drops its line from the block.
TEST(WebPage, StyleBlock) {
    auto plain = web::defaultWebStyle("/data/");
    plain.plainBackground = true;
    // The background colour line appears only together with plainBackground; the default case has
    // none.
    plain.backColor = "65535";
    auto badFont = web::defaultWebStyle("/data/");
    badFont.fontColor = "black";
    auto badBoth = plain;
    badBoth.fontColor = "";
    badBoth.backColor = "99999999999";
    auto other = web::defaultWebStyle("/data/");
    // Size, font and colour are trimmed before use; " 255 " becomes "#FF0000".
    other.fontSize = " 155 ";
    other.font = "  Times New Roman ";
    other.fontColor = " 255 ";
    struct Case {
        const char *what;
        web::WebStyle style;
        std::string block;
    };
    const Case cases[] = {
        {"default", web::defaultWebStyle("/data/"), StyleHead + "color:#000000;\r\n" + StyleTail},
        {"plain background", plain,
         StyleHead + "color:#000000;\r\nbackground-color:#FFFF00;\r\n" + StyleTail},
        {"bad font colour", badFont, StyleHead + StyleTail},
        {"both colours bad", badBoth, StyleHead + StyleTail},
        {"trimmed fields", other,
         "<style type=\"text/css\">\r\n<!--\r\ntable, body\r\n{\r\nfont-size:155%;\r\n"
         "font-family:\"Times New Roman\";\r\ncolor:#FF0000;\r\n" +
             StyleTail},
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::MakeStyleBlock(c.style), c.block) << c.what;
}

// Pins the whole default page, from the style block to the closing tags, to one fixed text.
TEST(WebPage, DefaultPageByteForByte) {
    EXPECT_EQ(
        web::recipePageText(web::defaultWebStyle("/data/"), "Apple Pie", Instructions, Ingredients),
        DefaultPage);
}

// The opening returns true here, where the side picture is in use, and false in the later cases,
// where no side table is opened. Index pages name pictures by their lower-case file name and end
// the top image with "<br>". Preview pages use the full paths and end it with "<p>".
TEST(WebPage, OpeningVariants) {
    auto style = web::defaultWebStyle("/data/");
    style.topGraphicPath = " /data/My Pics/Top.GIF ";
    std::string index, preview;
    EXPECT_TRUE(web::appendPageOpening(index, style, web::PageKind::Index));
    EXPECT_NE(index.find("\r\n<img src=\"top.gif\"><br>\r\n"), std::string::npos);
    EXPECT_TRUE(web::appendPageOpening(preview, style, web::PageKind::Preview));
    EXPECT_NE(preview.find("<body background=\"/data/graphics/backsample.gif\">\r\n"),
              std::string::npos);
    EXPECT_NE(preview.find("\r\n<img src=\"/data/My Pics/Top.GIF\"><p>\r\n"), std::string::npos);

    // Plain background, no pictures in use: a bare body and no side table.
    style.plainBackground = true;
    style.useTopGraphic = false;
    style.useSideGraphic = false;
    // The page width is trimmed as well, so " 610" gives width="610".
    style.pageWidth = " 610";
    std::string plain;
    EXPECT_FALSE(web::appendPageOpening(plain, style, web::PageKind::Recipe));
    EXPECT_EQ(plain.substr(plain.find("</head>")),
              "</head>\r\n<body>\r\n<table align=\"center\" width=\"610\"><tr><td>\r\n"
              "<table border=0 cellspacing=0 width=\"100%\">\r\n");
    // A picture in use whose path is empty is left out; an empty back picture gives <body>.
    style = web::defaultWebStyle("/data/");
    // Blank-only paths count as empty. No picture tags are written even though all three pictures
    // are still in use.
    style.backGraphicPath = style.topGraphicPath = style.sideGraphicPath = "   ";
    std::string empty;
    EXPECT_FALSE(web::appendPageOpening(empty, style, web::PageKind::Recipe));
    EXPECT_EQ(empty.substr(empty.find("</head>")),
              "</head>\r\n<body>\r\n<table align=\"center\" width=\"640\"><tr><td>\r\n"
              "<table border=0 cellspacing=0 width=\"100%\">\r\n");
}

// Blank-only instructions give an empty cell, and the recipe part closes its table after that
// cell.
TEST(WebPage, RecipePartOfEmptyInstructions) {
    std::string out;
    web::appendRecipePart(out, "Toast", "   ");
    EXPECT_EQ(out, "<tr><td><b>Toast</b></td></tr>\r\n<tr><td>&nbsp;</td></tr>\r\n"
                   "<tr><td></td></tr>\r\n</table>\r\n");
}

TEST(WebPage, IngredientRows) {
    struct Case {
        const char *what;
        std::string file;
        std::string rows;
    };
    // The first part is 32 characters and contains no category sign, so only "and its tail" is
    // shown.
    const std::string longLine = "A line without any category sign"
                                 "and its tail";
    // Categories are compared case-sensitively ("dairy" after "Dairy" is printed again). Lines are
    // trimmed and blank lines are skipped. A sign counts only within the first 31 characters. A
    // line without a sign gets a blank category cell, and when the line is longer than 32
    // characters only the text after the first 32 is shown.
    const Case cases[] = {
        {"category shown again after another",
         "Dairy\xB0 Milk\r\nProduce\xB0 Apples\r\n  Dairy\xB0 Cream  \r\ndairy\xB0 Eggs\r\n",
         "<tr><td>Dairy</td><td> Milk</td></tr>\r\n<tr><td>Produce</td><td> Apples</td></tr>\r\n"
         "<tr><td>Dairy</td><td> Cream</td></tr>\r\n<tr><td>dairy</td><td> Eggs</td></tr>\r\n"},
        {"empty file", "", ""},
        {"sign only within the first 31 characters",
         std::string(31, 'c') + "\xB0 Late\r\n" + std::string(30, 'c') + "\xB0 Last\r\n",
         "<tr><td>&nbsp;</td><td> Late</td></tr>\r\n<tr><td>" + std::string(30, 'c') +
             "</td><td> Last</td></tr>\r\n"},
        {"long line without sign", longLine + "\r\n",
         "<tr><td>&nbsp;</td><td>and its tail</td></tr>\r\n"},
        {"short and blank lines without sign", "salt\r\n   \r\n\r\nHerbs\xB0 Dill\r\n",
         "<tr><td>&nbsp;</td><td>salt</td></tr>\r\n<tr><td>Herbs</td><td> Dill</td></tr>\r\n"},
        {"empty category", "\xB0 Water\r\n", "<tr><td>&nbsp;</td><td> Water</td></tr>\r\n"},
    };
    const std::string head = "<br><b>Shopping List:</b><p>\r\n"
                             "<table border=0 cellspacing=0 width=\"100%\">\r\n";
    for (const auto &c : cases) {
        std::string out;
        web::appendIngredientPart(out, c.file);
        EXPECT_EQ(out, head + c.rows + "</table>\r\n") << c.what;
    }
}

TEST(WebPage, IndexPieces) {
    std::string row;
    // The link target is the name lowered, letters beyond ASCII included, plus ".htm"; the visible
    // text keeps the name as given.
    web::appendLinkRow(row, "Cr\xC8ME Br\xFBl\xE9"
                            "e");
    EXPECT_EQ(row, "<tr><td><a href=\"cr\xE8me br\xFBl\xE9"
                   "e.htm\"><img src=\"gofore.jpg\" "
                   "alt=\"Click Here!\"></a>&nbsp;Cr\xC8ME Br\xFBl\xE9"
                   "e</td></tr>\r\n");
    std::string withSide, withoutSide;
    // With a side picture the closing ends one more table than without it, matching the table the
    // opening left open.
    web::appendIndexClosing(withSide, true);
    web::appendIndexClosing(withoutSide, false);
    EXPECT_EQ(withSide,
              "</table>\r\n</td></tr></table>\r\n</td></tr></table>\r\n</body></html>\r\n");
    EXPECT_EQ(withoutSide, "</table>\r\n</td></tr></table>\r\n</body></html>\r\n");
}

TEST(WebPage, PreviewPage) {
    auto style = web::defaultWebStyle("/data/");
    // Without the side picture the preview goes straight from the top picture into the text table.
    style.useSideGraphic = false;
    const auto page = web::previewPageText(style);
    EXPECT_NE(page.find("<body background=\"/data/graphics/backsample.gif\">\r\n"
                        "<table align=\"center\" width=\"640\"><tr><td>\r\n"
                        "<img src=\"/data/graphics/topsample.gif\"><p>\r\n"
                        "<table border=0 cellspacing=0 width=\"100%\">\r\n"
                        "<tr><td><b>Here is some text tagged as BOLD."),
              std::string::npos);
    const std::string end = "this!</small></td></tr>\r\n</table>\r\n</td></tr></table>\r\n"
                            "</body></html>\r\n";
    // Guards the substr below, which would throw on a page shorter than the expected ending.
    ASSERT_GE(page.size(), end.size());
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
}
