#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(Text, FixedPadsAndCuts) {
    EXPECT_EQ(text::fixed30("Milk"), "Milk" + std::string(26, ' '));
    EXPECT_EQ(text::fixed30(std::string(30, 'x')), std::string(30, 'x'));
    EXPECT_EQ(text::fixed30(std::string(31, 'x')), std::string(30, 'x'));
    EXPECT_EQ(text::fixed30(""), std::string(30, ' '));
    // Leading spaces are kept; the cut counts them.
    EXPECT_EQ(text::fixed30("  Tea"), "  Tea" + std::string(25, ' '));
    EXPECT_EQ(text::fixed("abcdef", 5), "abcde");
}

TEST(Text, TrimRemovesSpacesOnly) {
    EXPECT_EQ(text::trim("  Milk  "), "Milk");
    EXPECT_EQ(text::trim("Milk\t"), "Milk\t");
    EXPECT_EQ(text::trim("\tMilk"), "\tMilk");
    EXPECT_EQ(text::trim("     "), "");
    EXPECT_EQ(text::trim(""), "");
    EXPECT_EQ(text::trim(" a b "), "a b");
    EXPECT_EQ(text::trimLeft("  a  "), "a  ");
    EXPECT_EQ(text::trimRight("  a  "), "  a");
    EXPECT_TRUE(text::isBlank("   "));
    EXPECT_FALSE(text::isBlank(" x "));
}

TEST(Text, UpperFoldsWindows1252Letters) {
    EXPECT_EQ(text::upper("milk 2%"), "MILK 2%");
    // à é ñ ø þ -> À É Ñ Ø Þ
    EXPECT_EQ(text::upper("\xE0\xE9\xF1\xF8\xFE"), "\xC0\xC9\xD1\xD8\xDE");
    // š œ ž ÿ -> Š Œ Ž Ÿ
    EXPECT_EQ(text::upper("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    // ÷ is no letter and ß has no single upper case letter: both stay.
    EXPECT_EQ(text::upper("\xF7\xDF"), "\xF7\xDF");
    // The degree sign and the euro sign are untouched.
    EXPECT_EQ(text::upper("\xB0\x80"), "\xB0\x80");
}

TEST(Text, LowerFoldsWindows1252Letters) {
    EXPECT_EQ(text::lower("Apple PIE 2%"), "apple pie 2%");
    // À É Ñ Ø Þ -> à é ñ ø þ; × is no letter and stays.
    EXPECT_EQ(text::lower("\xC0\xC9\xD1\xD8\xDE\xD7"), "\xE0\xE9\xF1\xF8\xFE\xD7");
    // Š Œ Ž Ÿ -> š œ ž ÿ
    EXPECT_EQ(text::lower("\x8A\x8C\x8E\x9F"), "\x9A\x9C\x9E\xFF");
    // Small letters, ß, the degree sign and the euro sign are untouched.
    EXPECT_EQ(text::lower("a\xE9\xDF\xB0\x80"), "a\xE9\xDF\xB0\x80");
}

TEST(Text, CompareNoCaseOrder) {
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    const Case cases[] = {
        {"milk", "MILK", 0},
        {"Apple", "banana", -1},
        {"apple", "Banana", -1},
        {"Zucchini", "apple", 1},
        {"Milk", "Milk Chocolate", -1},
        {"Cream", "Cr\xE8me", -1},           // Crème after Cream (m > a)
        {"Cr\xE8me", "Crust", -1},           // ... and before Crust
        {"Eclair", "\xC9\x63lair", -1},      // accent breaks only a tie
        {"\xC9\x63lair", "Egg", -1},         // Éclair among the E's, not after Z
        {"\xE9\x63lair", "\xC9\x43LAIR", 0}, // éclair equals ÉCLAIR without case
        {"Jalape\xF1o", "Jalapeno", 1},
        {"Jalape\xF1o", "Jalapenos", -1},
        {"\x9A"
         "alot",
         "Shallot", -1}, // šalot beside s: before "Sh"
        {"\x9A"
         "alot",
         "Salt", -1},
    };
    for (const auto &c : cases) {
        int r = text::compareNoCase(c.a, c.b);
        int sign = (r > 0) - (r < 0);
        EXPECT_EQ(sign, c.sign) << c.a << " vs " << c.b;
        int back = text::compareNoCase(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(Text, CompareNoCaseSortsAccentsBesideBaseLetter) {
    std::vector<std::string> names = {"Zwieback", "\xC9pinards", "Eggs", "apples",
                                      "Endive",   "\xC4pfel",    "Bread"};
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return text::compareNoCase(a, b) < 0;
    });
    const std::vector<std::string> expected = {"\xC4pfel", "apples",      "Bread",   "Eggs",
                                               "Endive",   "\xC9pinards", "Zwieback"};
    EXPECT_EQ(names, expected);
}

// The find box folds its names from their sort keys: every byte folds alike either way.
TEST(Text, FoldingASortKeyFoldsAsTheText) {
    std::string every;
    for (int c = 1; c < 256; ++c)
        every += static_cast<char>(c);
    EXPECT_EQ(text::foldForSearch(text::sortKey(every)), text::foldForSearch(every));
    EXPECT_EQ(text::foldForSearch("\x8C"
                                  "ufs \xE6 Stra\xDF"
                                  "e"),
              "OEUFS AE STRASSE");
}

TEST(Text, ValReadsTheLeadingNumber) {
    struct Case {
        const char *in;
        double out;
    };
    const Case cases[] = {
        {"6465 ", 6465},    {"-120 ", -120},
        {"6465.", 6465},    {"abc", 0},
        {" 12abc", 12},     {"", 0},
        {"     ", 0},       {"1    ", 1},
        {"6465.5", 6465.5}, {"-", 0},
        {".", 0},           {".5", 0.5},
        {"+7", 7},          {"16777215            ", 16777215},
        {"12 34", 12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(text::val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, ShortestDecimal) {
    EXPECT_EQ(text::shortestDecimal(6465.5), "6465.5");
    EXPECT_EQ(text::shortestDecimal(6465), "6465");
    EXPECT_EQ(text::shortestDecimal(-120), "-120");
    EXPECT_EQ(text::shortestDecimal(0), "0");
    EXPECT_EQ(text::shortestDecimal(0.25), "0.25");
    EXPECT_EQ(text::shortestDecimal(123456), "123456");
    EXPECT_EQ(text::shortestDecimal(1e20).find('e'), std::string::npos);
    EXPECT_EQ(text::number(-42), "-42");
    EXPECT_EQ(text::number(7), "7");
}

TEST(Text, Utf8RoundTrip) {
    // "Milk° 5€ Crème" in Windows-1252 and in UTF-8.
    const std::string cp = "Milk\xB0 5\x80 Cr\xE8me";
    const std::string utf8 = "Milk\xC2\xB0 5\xE2\x82\xAC Cr\xC3\xA8me";
    EXPECT_EQ(text::toUtf8(cp), utf8);
    auto back = text::fromUtf8(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, cp);

    // Every byte survives the trip, including those without a character of their own.
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    auto allBack = text::fromUtf8(text::toUtf8(all));
    ASSERT_TRUE(allBack.has_value());
    EXPECT_EQ(*allBack, all);
}

TEST(Text, FromUtf8RejectsWhatWindows1252CannotHold) {
    EXPECT_FALSE(text::fromUtf8("Ma\xC4\x8D"
                                "ka")
                     .has_value());                               // č
    EXPECT_FALSE(text::fromUtf8("\xE2\x9C\x93").has_value());     // check mark
    EXPECT_FALSE(text::fromUtf8("\xF0\x9F\x8D\x8E").has_value()); // an emoji
    EXPECT_FALSE(text::fromUtf8("bad \xC3").has_value());         // cut sequence
    EXPECT_FALSE(text::fromUtf8("bad \xFF").has_value());         // no UTF-8 at all
    EXPECT_EQ(text::fromUtf8("").value(), "");
}
