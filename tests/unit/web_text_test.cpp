/*
 * Tests the plain-text helpers used for web pages: line conversion to HTML, colour numbers read
 * from setting fields and turned into hex with red first, picture file names, and the
 * point-to-percent font size table. Each test runs a table of cases through one function and names
 * the failing input in the message.
 */
#include "web/html_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Each line becomes CRLF, the line, then "<br>". A lone LF ends a line with "<p>", and a lone CR
// acts like CRLF. A trailing CRLF adds one more empty line, so "One\r\n" gives two "<br>".
TEST(WebText, TextToHtmlLines) {
    struct Case {
        const char *text;
        const char *html;
    };
    const Case cases[] = {
        {"", ""},
        {"    ", ""},
        {"One", "\r\nOne<br>"},
        {"One\r\nTwo", "\r\nOne<br>\r\nTwo<br>"},
        {"One\r\n\r\nTwo", "\r\nOne<br>\r\n<br>\r\nTwo<br>"},
        {"One\nTwo", "\r\nOne<p>\r\nTwo<br>"},
        {"One\rTwo", "\r\nOne<br>\r\nTwo<br>"},
        {"One\r\n", "\r\nOne<br>\r\n<br>"},
        // Markup and blanks pass unchanged; only a blank-only text is empty.
        {" <b>Hot</b> & \"ready\" ", "\r\n <b>Hot</b> & \"ready\" <br>"},
        {"\t", "\r\n\t<br>"},
        {"\n", "\r\n<br>"}, // a lone LF at a line start ends no line
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::TextToHtml(c.text), c.html) << c.text;
}

// Two 40000-character lines come back whole, so no length limit cuts the text.
TEST(WebText, TextToHtmlKeepsVeryLongTexts) {
    const std::string line(40000, 'x');
    EXPECT_EQ(web::TextToHtml(line + "\r\n" + line), "\r\n" + line + "<br>\r\n" + line + "<br>");
}

// Bytes are taken low byte first. For 0x123456 the bytes 56, 34 and 12 give "#563412". For -1 only
// the low three bytes, all FF, are used.
TEST(WebText, ColorToHexPutsRedFirst) {
    struct Case {
        std::int32_t colour;
        const char *hex;
    };
    const Case cases[] = {
        {0, "#000000"},
        {255, "#FF0000"},
        {65280, "#00FF00"},
        {16711680, "#0000FF"},
        {16777215, "#FFFFFF"},
        {1, "#010000"},
        {0x123456, "#563412"},
        {0xABCDEF, "#EFCDAB"},
        // Outside the colour range only the three colour bytes count.
        {0x01FF0000, "#0000FF"},
        {-1, "#FFFFFF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::ColorToHex(c.colour), c.hex) << c.colour;
}

// Blanks around the number are allowed and a decimal part is rounded, halves to the even
// neighbour: 12.5 gives 12 and 13.5 gives 14. Values beyond 32 bits, trailing letters, or a bare
// sign give nullopt.
TEST(WebText, ColourNumberReadsWholeNumbersInRange) {
    struct Case {
        const char *field;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"16777215", 16777215},
        {"  255   ", 255},
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"12.5", 12},
        {"13.5", 14},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"red", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::colourNumber(c.field), c.value) << c.field;
}

// The path is trimmed, its folder is dropped and the name is lowered, letters beyond ASCII
// included. A path ending in a slash gives "".
TEST(WebText, PictureNameIsLowerCaseFileName) {
    EXPECT_EQ(web::pictureName("  /home/Ann/Graphics/TopSample.GIF  "), "topsample.gif");
    EXPECT_EQ(web::pictureName("/data/graphics/\xC9T\xC9.jpg"), "\xE9t\xE9.jpg");
    EXPECT_EQ(web::pictureName("NoFolder.Gif"), "nofolder.gif");
    EXPECT_EQ(web::pictureName("/data/graphics/"), "");
}

// Each row covers a range of point sizes that ends at the listed upper bound; 36 gives 170, while
// 37 starts the 195 row. A size that falls between two rows, such as 10.5, gives nullopt.
TEST(WebText, FontSizePercentTable) {
    struct Case {
        double points;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {6, "80"},
        {7.5, "80"},
        {8, "82"},
        {9, "85"},
        {10, "90"},
        {11, "100"},
        {12, "105"},
        {13, "115"},
        {14, "115"},
        {15, "118"},
        {16, "118"},
        {17, "120"},
        {18, "120"},
        {19, "128"},
        {20, "128"},
        {21, "135"},
        {22, "135"},
        {23, "140"},
        {24, "140"},
        {25, "150"},
        {26, "150"},
        {27, "155"},
        {28, "155"},
        {29, "170"},
        {30, "170"},
        {36, "170"},
        {37, "195"},
        {48, "195"},
        {49, "250"},
        {72, "250"},
        {72.5, "260"},
        {80, "260"},
        // Between two rows: the stored size stays as it is.
        {10.5, std::nullopt},
        {28.5, std::nullopt},
        {36.5, std::nullopt},
        {48.5, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::fontSizePercent(c.points), c.stored) << c.points;
}
