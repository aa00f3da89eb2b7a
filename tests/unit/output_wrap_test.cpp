/*
 * Checks word wrapping of free text into printed documents. options() sets the width, the page
 * line limit and a font whose size follows the width, and lines() runs wrappedPrintout and expects
 * a single document. paragraph() builds text whose breaks land at every position within a word.
 * The tests pin where lines break, how paragraph ends and blank lines print, the five-space margin
 * and three top blank lines, and when the running line count ends a document.
 */
#include "output/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

output::WrapOptions options(int width = 70, int pageLines = 63) {
    output::WrapOptions o;
    o.width = width;
    o.pageLines = pageLines;
    // Width 60 takes the large font, which the page-break test expects to be 12 points, and every
    // other width gets 10.
    o.font = output::printFont(width == 60, false);
    return o;
}

Lines lines(const std::string &text, const output::WrapOptions &o = options()) {
    auto printout = output::wrappedPrintout(text, o);
    // A printout of several documents is recorded as a failure, but the first document's lines are
    // still returned. No document gives an empty vector.
    EXPECT_EQ(printout.size(), 1u);
    return printout.empty() ? Lines{} : printout[0].lines;
}

// Words of lengths 1 to 11 in turn, so that breaks fall at every position in a word.
std::string paragraph(int words) {
    // For example, three words give "a bb ccc". Lengths cycle every 11 words and letters every 26.
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i) text += ' ';
        text += std::string(static_cast<std::size_t>(1 + i % 11), static_cast<char>('a' + i % 26));
    }
    return text;
}

// After three blank lines every line starts with the five-space margin. Each line but the last
// reaches at least width - 1 characters and holds no space from that index on, so the break falls
// at the first space at or after width - 1 and that one space is dropped. Joining the bodies with
// single spaces must give back the text.
TEST(WordWrap, LinesBreakAtTheFirstSpaceFromTheWidth) {
    for (int width : {70, 60}) {
        SCOPED_TRACE(width);
        const std::string text = paragraph(100);
        const Lines printed = lines(text, options(width));
        ASSERT_GT(printed.size(), 5u);
        EXPECT_EQ(printed[0], "");
        EXPECT_EQ(printed[1], "");
        EXPECT_EQ(printed[2], "");
        std::string rejoined;
        for (std::size_t i = 3; i < printed.size(); ++i) {
            const std::string &l = printed[i];
            ASSERT_EQ(l.substr(0, 5), "     ") << i;
            const std::string body = l.substr(5);
            if (i + 1 < printed.size()) {
                EXPECT_GE(body.size(), static_cast<std::size_t>(width - 1)) << i;
                // No space at or after the width: the break came at the first one.
                EXPECT_EQ(body.find(' ', static_cast<std::size_t>(width - 1)), std::string::npos);
            }
            rejoined += (rejoined.empty() ? "" : " ") + body;
        }
        EXPECT_EQ(rejoined, text);
    }
}

// Each paragraph end, CR LF or a bare line feed, adds one blank line after the paragraph, while a
// line that is empty or only spaces prints nothing. Leading spaces of the text go but trailing
// ones stay, as in "Alone   ". Only the single space at a break is removed, so with width 5 "abcd
// efg" breaks at index 4 and the next line keeps one space. Empty text gives only the three top
// lines.
TEST(WordWrap, Cases) {
    const std::string longWord(90, 'w');
    struct Case {
        const char *name;
        std::string text;
        output::WrapOptions o;
        Lines body; // after the three blank lines
    } cases[] = {
        {"a word longer than the width stays whole",
         "ab " + longWord + " cd",
         options(),
         {"     ab " + longWord, "     cd"}},
        {"paragraphs each end with one blank line; an empty line adds nothing",
         "First.\r\n\r\nSecond.\r\n",
         options(),
         {"     First.", "", "     Second.", ""}},
        {"the last line without a line break is printed",
         "One.\r\nTwo",
         options(),
         {"     One.", "", "     Two"}},
        {"surrounding spaces of the text go; inner blank lines print nothing",
         "   Alone   \r\n   \r\n",
         options(),
         {"     Alone   ", ""}},
        {"bare line feeds end paragraphs too",
         "One.\nTwo.\n\nThree.",
         options(),
         {"     One.", "", "     Two.", "", "     Three."}},
        {"two spaces at a break start the next line with one",
         "abcd  efg",
         options(5),
         {"     abcd", "      efg"}},
        {"a space before the width stays in the line",
         "ab cd ef",
         options(5),
         {"     ab cd", "     ef"}},
        {"empty text", "", options(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Lines expected = {"", "", ""};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(lines(c.text, c.o), expected);
    }
}

TEST(WordWrap, MarginAndTopLinesAsGiven) {
    output::WrapOptions o = options(10);
    o.margin = 0;
    o.topLines = 0;
    // With zero margin and zero top lines one leading blank line still prints. At width 10 the
    // first space from index 9 is at 13, so "one two three" stays on one line.
    EXPECT_EQ(lines("one two three four", o), (Lines{"", "one two three", "four"}));
}

// The count starts at the top lines (2); a paragraph ended by CR LF counts 2, one ended
// by a bare line feed counts 1. The document ends after the character that brings the
// count past the page lines.
TEST(WordWrap, PageBreaksAfterTheCountPassesThePageLines) {
    // With CR LF each paragraph prints two lines and counts two. From 2, the 31st paragraph brings
    // the count to 64, past 63, so 31 fit and the 32nd opens a new document. A bare line feed
    // counts one, so 62 fit, yet each still prints its blank line, so the first page has 3 + 2n
    // lines either way.
    struct Case {
        int width, pageLines;
        const char *end;
        std::size_t paragraphsOnFirstPage;
    } cases[] = {{70, 63, "\r\n", 31}, {60, 53, "\r\n", 26}, {70, 67, "\r\n", 33},
                 {60, 49, "\r\n", 24}, {70, 63, "\n", 62},   {60, 53, "\n", 52}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pageLines);
        {
            const char *end = c.end;
            std::string text;
            for (std::size_t i = 0; i < c.paragraphsOnFirstPage + 1; ++i)
                text += "p" + std::to_string(i) + end;
            auto printout = output::wrappedPrintout(text, options(c.width, c.pageLines));
            ASSERT_EQ(printout.size(), 2u);
            EXPECT_EQ(printout[0].lines.size(), 3 + 2 * c.paragraphsOnFirstPage);
            EXPECT_EQ(printout[0].lines.back(), "");
            const std::string last = "     p" + std::to_string(c.paragraphsOnFirstPage);
            EXPECT_EQ(printout[1].lines, (Lines{"", "", "", last, ""}));
            EXPECT_EQ(printout[1].font.size, c.width == 60 ? 12 : 10);
        }
    }
}

// Each wrapped line adds one to the count. Starting from 2, the 62nd line brings it to 64, past
// 63, so the 63rd word opens the second document.
TEST(WordWrap, WrappedLinesCountOneEach) {
    // Width 3: every two-letter word ends its line at the following space.
    std::string text;
    for (int i = 0; i < 63; ++i)
        text += "ab ";
    auto printout = output::wrappedPrintout(text, options(3, 63));
    ASSERT_EQ(printout.size(), 2u);
    EXPECT_EQ(printout[0].lines.size(), 3u + 62u);
    EXPECT_EQ(printout[1].lines, (Lines{"", "", "", "     ab"}));
}

} // namespace
