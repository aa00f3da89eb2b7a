/*
 * Checks how a shopping list is laid out for printing and for the clipboard, in one and two
 * columns. Helpers build entries as category, the \xB0 byte, a space and the item, fix the print
 * options, and give the five header lines every first page starts with. Each test compares the
 * Printout, a sequence of documents that each pair a font with lines, against exact expected
 * lines. The cases cover header text, heading width, where categories start and how items are cut,
 * page breaks from a running line count, the two-column pairing rule, CR LF clipboard text, and
 * the calls sendToPrinter makes on a recording device.
 */
#include "output/list_layout.h"
#include "output/print_document.h"
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using output::ListEntries;
using Lines = std::vector<std::string>;

// Builds an entry the way the layout splits it, for example entry("Dairy", "Milk") gives the text
// "Dairy\xB0 Milk". Ticked entries print with the "* " marker and the rest with two spaces.
ui::ListBox::Entry entry(const std::string &category, const std::string &item,
                         bool ticked = false) {
    return {category + "\xB0 " + item, ticked};
}

// The default length of 63 equals pageLength(false, 0). The normal, non-bold font is the one the
// tests expect as Courier New at 10 points.
output::ListPrintOptions options(bool headings, int pageLength = 63) {
    output::ListPrintOptions o;
    o.header = {"My Shopping List", "Quillmoor", {3, 7, 2024}};
    o.includeHeadings = headings;
    o.pageLength = pageLength;
    o.font = output::printFont(false, false);
    return o;
}

// Two blank lines, the name line, the month-day-year date line and one blank line. The name stands
// alone because listNameLine omits the host used in options().
const Lines Header = {"", "", "My Shopping List", "Printed: 03-07-2024", ""};

// Takes the first list by value, so the caller's Header is never changed by the append.
Lines plus(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One two-column cell: a two-character marker, then the item padded to 30 characters, 32 in all.
// The three-space indent plus one cell is 35 and plus two cells is 67, the only non-empty widths
// the pairing test allows. Items passed here are at most 30 characters.
std::string cell(const std::string &marker, const std::string &item) {
    return marker + item + std::string(30 - item.size(), ' ');
}

// The name is trimmed and the host is put in front exactly as given, with no added space, unless
// it matches the options() host in the same case. So "Acme " gives "Acme Party" and a lower-case
// spelling gives "quillmoorParty". Dates are zero-padded month-day-year. Page length is 63, or 53
// for large print, plus the offset: -4 gives 59, and large with 6 gives 59.
TEST(ListHeader, NameLineDateLineAndPageLength) {
    EXPECT_EQ(output::listNameLine({"  Party  ", "Quillmoor", {}}), "Party");
    EXPECT_EQ(output::listNameLine({"  Party  ", "Acme ", {}}), "Acme Party");
    EXPECT_EQ(output::listNameLine({"Party", "quillmoor", {}}), "quillmoorParty");
    EXPECT_EQ(output::dateLine({3, 7, 2024}), "Printed: 03-07-2024");
    EXPECT_EQ(output::dateLine({12, 31, 999}), "Printed: 12-31-0999");
    EXPECT_EQ(output::pageLength(false, 0), 63);
    EXPECT_EQ(output::pageLength(true, 0), 53);
    EXPECT_EQ(output::pageLength(false, -4), 59);
    EXPECT_EQ(output::pageLength(true, 6), 59);
}

// With headings on, each category gets a blank line and then a heading padded with hyphens to 35
// characters (3 + 5 + 1 + 26 for Dairy). Items are indented three spaces plus their marker. With
// headings off the blank line between categories stays and only the heading line goes.
TEST(ListPrintout, OneColumnWithAndWithoutHeadings) {
    const ListEntries list = {entry("Dairy", "Butter", true), entry("Dairy", "Milk"),
                              entry("special", "Candles")};
    const std::string dairy = "   Dairy " + std::string(26, '-');
    // The hyphens shrink with the name, keeping 35: 3 + 7 + 1 + 24.
    const std::string special = "   special " + std::string(24, '-');

    auto yes = output::listPrintout(list, options(true));
    ASSERT_EQ(yes.size(), 1u);
    EXPECT_EQ(yes[0].font, (output::PrintFont{"Courier New", 10, false}));
    EXPECT_EQ(yes[0].lines,
              plus(Header, {"", dairy, "   * Butter", "     Milk", "", special, "     Candles"}));
    EXPECT_EQ(dairy.size(), 35u);

    auto no = output::listPrintout(list, options(false));
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(no[0].lines, plus(Header, {"", "   * Butter", "     Milk", "", "     Candles"}));
}

// An empty list still yields one document holding the header. The two-column form also adds its
// opening line of 33 spaces, which follows the header in every two-column printout.
TEST(ListPrintout, EmptyListPrintsTheHeaderOnly) {
    EXPECT_EQ(output::listPrintout({}, options(true)),
              (output::Printout{{output::printFont(false, false), Header}}));
    auto two = output::listPrintout2Col({}, options(true));
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].lines, plus(Header, {std::string(33, ' ')}));
}

// One-column headings always come to 35 characters and two-column ones to 67. A 30-character
// category leaves room for exactly one hyphen (3 + 30 + 1 + 1 = 35). The heading sits at index 6
// in one column (five header lines, then a blank) and at index 7 in two, after the opening line.
TEST(ListPrintout, HeadingsHyphensFillTheWidth) {
    struct Case {
        std::string category;
        std::size_t oneColumn, twoColumns;
    } cases[] = {{"A", 30, 62}, {"Dairy", 26, 58}, {std::string(30, 'C'), 1, 33}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        const ListEntries list = {entry(c.category, "x")};
        const auto one = output::listPrintout(list, options(true))[0].lines.at(6);
        EXPECT_EQ(one, "   " + c.category + " " + std::string(c.oneColumn, '-'));
        EXPECT_EQ(one.size(), 35u);
        const auto two = output::listPrintout2Col(list, options(true))[0].lines.at(7);
        EXPECT_EQ(two, "   " + c.category + " " + std::string(c.twoColumns, '-'));
        EXPECT_EQ(two.size(), 67u);
    }
}

// Where a category starts and what is left of each item after its cut.
TEST(ListPrintout, CategoriesAndCuts) {
    // Rules these cases show: a heading starts whenever the category text differs from the one
    // before, compared with case. An entry with no \xB0 in its first 31 characters keeps the
    // previous category and loses as many leading characters as that category's cut (its length
    // plus two). So "Veg  Onions" keeps "Onions", "  Veg  " keeps nothing, and the 31-x entry
    // loses 7 to Dairy, leaving 24 x. Before any category the whole trimmed entry prints. One
    // column never shortens an item.
    struct Case {
        const char *name;
        ListEntries list;
        Lines body; // the lines after the header, headings on
    } cases[] = {
        {"categories differing in case start a heading each time",
         {entry("Dairy", "A"), entry("dairy", "B"), entry("Dairy", "C")},
         {"", "   Dairy " + std::string(26, '-'), "     A", "", "   dairy " + std::string(26, '-'),
          "     B", "", "   Dairy " + std::string(26, '-'), "     C"}},
        {"no degree sign keeps the group and its cut",
         {entry("Veg", "Leeks"), {"Veg  Onions", true}},
         {"", "   Veg " + std::string(28, '-'), "     Leeks", "   * Onions"}},
        {"no degree sign, shorter than the cut: an empty item",
         {entry("Vegetables", "Leeks"), {"  Veg  ", false}},
         {"", "   Vegetables " + std::string(21, '-'), "     Leeks", "     "}},
        {"no degree sign before any category: the whole entry",
         {{"  Loose item ", false}},
         {"     Loose item"}},
        {"a degree sign past the 31st character is no category",
         {entry("Dairy", "Milk"), {std::string(31, 'x') + "\xB0 y", false}},
         {"", "   Dairy " + std::string(26, '-'), "     Milk",
          "     " + std::string(24, 'x') + "\xB0 y"}},
        {"a long item stays whole in one column",
         {entry("Dairy", std::string(40, 'm'))},
         {"", "   Dairy " + std::string(26, '-'), "     " + std::string(40, 'm')}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto printout = output::listPrintout(c.list, options(true));
        ASSERT_EQ(printout.size(), 1u);
        EXPECT_EQ(printout[0].lines, plus(Header, c.body));
    }
}

// Every full page holds the lines up to the one that brings the count past the page
// length; continuation pages begin with three blank lines and a count of 3.
TEST(ListPrintout, PageBreaksFollowTheLineCount) {
    // linesPerPage is the page length plus one because a page ends only after the line that takes
    // the count past the length. Five header lines, a blank and a heading, then entries, fill page
    // one exactly, and one more entry spills onto a page that opens with three blank lines.
    // Without headings the category still counts two, so the break falls after the same entry but
    // the page holds one line fewer.
    struct Case {
        bool large;
        int offset;
        std::size_t linesPerPage; // page length + 1
    } cases[] = {{false, 0, 64}, {true, 0, 54}, {false, 4, 68}, {true, -6, 48}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.linesPerPage);
        const int length = output::pageLength(c.large, c.offset);
        for (bool headings : {true, false}) {
            // One category: header 5 + category 2 + entries fill the first page exactly,
            // then one more entry on the second.
            ListEntries list(c.linesPerPage - 7 + 1, entry("Dairy", "Milk"));
            auto printout = output::listPrintout(list, options(headings, length));
            ASSERT_EQ(printout.size(), 2u);
            EXPECT_EQ(printout[0].lines.size(), c.linesPerPage - (headings ? 0 : 1));
            EXPECT_EQ(printout[1].lines, (Lines{"", "", "", "     Milk"}));
        }
        // A continuation page holds page length - 2 entries; when the last one fills it,
        // the page break still comes and leaves a document of three blank lines.
        ListEntries list(c.linesPerPage - 7 + c.linesPerPage - 3, entry("Dairy", "Milk"));
        // Enough entries to fill page one, plus linesPerPage - 3 more that, after the three
        // blanks, fill page two exactly. For 64 that is 57 + 61 = 118 entries. The break after
        // that last line still opens a third document of only the three blanks.
        auto printout = output::listPrintout(list, options(true, length));
        ASSERT_EQ(printout.size(), 3u);
        EXPECT_EQ(printout[1].lines.size(), c.linesPerPage);
        EXPECT_EQ(printout[2].lines, (Lines{"", "", ""}));
    }
}

// Entries pair into rows of two cells within one category. An odd count ends in a one-cell row,
// and a change of category flushes a lone cell before the next heading. Items over 30 characters
// are cut to 30. An entry without \xB0 is cut by the previous category's cut and pairs like any
// other, so "Da" becomes an empty item. When the list's last two cells match in text and tick, the
// second is dropped; equal cells elsewhere both print.
TEST(ListPrintout2Col, CellsAndPairingRule) {
    const std::string dairy = "   Dairy " + std::string(58, '-');
    const std::string produce = "   Produce " + std::string(56, '-');
    struct Case {
        const char *name;
        ListEntries list;
        Lines body; // after the header and the opening line, headings on
    } cases[] = {
        {"odd category ends with a row of one cell",
         {entry("Dairy", "Butter", true), entry("Dairy", "Cheese"), entry("Dairy", "Milk")},
         {"", dairy, "   " + cell("* ", "Butter") + cell("  ", "Cheese"),
          "   " + cell("  ", "Milk")}},
        {"a row never mixes two categories",
         {entry("Dairy", "Milk"), entry("Produce", "Kale"), entry("Produce", "Leeks", true)},
         {"", dairy, "   " + cell("  ", "Milk"), "", produce,
          "   " + cell("  ", "Kale") + cell("* ", "Leeks")}},
        {"an item longer than 30 is cut to its cell",
         {entry("Dairy", std::string(35, 'm'))},
         {"", dairy, "   " + cell("  ", std::string(30, 'm'))}},
        {"an entry without degree sign pairs with its neighbour, cut by its cut",
         {entry("Dairy", "Milk"), {"Dairy  Cream", false}, {"Da", true}},
         {"", dairy, "   " + cell("  ", "Milk") + cell("  ", "Cream"), "   " + cell("* ", "")}},
        {"equal last cells: the last entry is left out",
         {entry("special", "Bread"), entry("special", "Bread")},
         {"", "   special " + std::string(56, '-'), "   " + cell("  ", "Bread")}},
        {"equal cells that are not last both print",
         {entry("special", "Bread"), entry("special", "Bread"), entry("special", "Jam")},
         {"", "   special " + std::string(56, '-'),
          "   " + cell("  ", "Bread") + cell("  ", "Bread"), "   " + cell("  ", "Jam")}},
        {"equal last cells with different ticks both print",
         {entry("special", "Bread", true), entry("special", "Bread")},
         {"", "   special " + std::string(56, '-'),
          "   " + cell("* ", "Bread") + cell("  ", "Bread")}},
        {"a lone entry after a pair of another category",
         {entry("Dairy", "A"), entry("Dairy", "B"), entry("Produce", "C")},
         {"", dairy, "   " + cell("  ", "A") + cell("  ", "B"), "", produce,
          "   " + cell("  ", "C")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto printout = output::listPrintout2Col(c.list, options(true));
        ASSERT_EQ(printout.size(), 1u);
        EXPECT_EQ(printout[0].lines, plus(plus(Header, {std::string(33, ' ')}), c.body));
        // Starts after the header and the opening line of 33 spaces, so every body line must be
        // blank, one cell or two cells wide.
        for (std::size_t i = Header.size() + 1; i < printout[0].lines.size(); ++i) {
            const auto n = printout[0].lines[i].size();
            EXPECT_TRUE(n == 0 || n == 35 || n == 67) << i;
        }
    }
}

// Without headings the blank line before each category stays. In the page case, 8 lines come
// before the first row and each pair of entries adds one row. So 2 × 56 entries bring the count to
// 64, and the one left over makes a second page of three blanks and a one-cell row.
TEST(ListPrintout2Col, WithoutHeadingsAndPageBreaks) {
    const ListEntries two = {entry("Dairy", "Milk"), entry("Produce", "Kale")};
    auto no = output::listPrintout2Col(two, options(false));
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(no[0].lines, plus(Header, {std::string(33, ' '), "", "   " + cell("  ", "Milk"), "",
                                         "   " + cell("  ", "Kale")}));

    // Header 5 + opening 1 + category 2 = 8, then rows: the first page ends with the row
    // that brings the count to 64.
    ListEntries list(2 * (64 - 8) + 1, entry("Dairy", "Milk"));
    auto printout = output::listPrintout2Col(list, options(true, 63));
    ASSERT_EQ(printout.size(), 2u);
    EXPECT_EQ(printout[0].lines.size(), 64u);
    EXPECT_EQ(printout[1].lines, (Lines{"", "", "", "   " + cell("  ", "Milk")}));
}

// Clipboard text is the same layout joined by CR LF, without the two leading blank lines and with
// no trailing line break. The two-column form adds the 33-space opening line. A 33-character item
// stays whole in one column and is cut to 30 in two. An empty list gives only the name and date
// lines.
TEST(ListClipboard, OneAndTwoColumns) {
    const ListEntries list = {entry("Dairy", "Butter", true), entry("Dairy", "Milk")};
    const output::ListHeader header{"My Shopping List", "Quillmoor", {3, 7, 2024}};
    EXPECT_EQ(output::listClipboardText(list, header),
              "My Shopping List\r\nPrinted: 03-07-2024\r\n\r\n   Dairy " + std::string(26, '-') +
                  "\r\n   * Butter\r\n     Milk");
    EXPECT_EQ(output::listClipboardText2Col(list, header),
              "My Shopping List\r\nPrinted: 03-07-2024\r\n" + std::string(33, ' ') +
                  "\r\n\r\n   Dairy " + std::string(58, '-') + "\r\n   " + cell("* ", "Butter") +
                  cell("  ", "Milk"));

    const ListEntries longItem = {entry("special", std::string(33, 'z'))};
    const output::ListHeader host{" Party ", "Acme", {11, 2, 2025}};
    EXPECT_EQ(output::listClipboardText(longItem, host),
              "AcmeParty\r\nPrinted: 11-02-2025\r\n\r\n   special " + std::string(24, '-') +
                  "\r\n     " + std::string(33, 'z'));
    EXPECT_EQ(output::listClipboardText2Col(longItem, host),
              "AcmeParty\r\nPrinted: 11-02-2025\r\n" + std::string(33, ' ') +
                  "\r\n\r\n   special " + std::string(56, '-') + "\r\n   " +
                  cell("  ", std::string(30, 'z')));

    EXPECT_EQ(output::listClipboardText({}, header), "My Shopping List\r\nPrinted: 03-07-2024");
}

// Logs each device call as text, so the order of font changes, lines and document ends can be
// compared. The size is logged as an integer, so 10.0 shows as 10.
class RecordingPrinter : public platform::TextDevice {
  public:
    void setFont(const std::string &name, double size, bool bold) override {
        log.push_back("font " + name + " " + std::to_string(int(size)) + (bold ? " bold" : ""));
    }
    void printLine(const std::string &line) override { log.push_back("line " + line); }
    void endDoc() override { log.push_back("end"); }
    void abortDoc() noexcept override { log.push_back("abort"); }
    Lines log;
};

// The font is set only where it differs from the last one set, even across documents. Every line
// prints, empty ones too, and each document ends with endDoc, so a document with no lines still
// logs an end. abortDoc never appears on this run.
TEST(SendToPrinter, LinesAndEndsEachDocumentSettingTheFontWhereItChanges) {
    const auto normal = output::printFont(false, true);
    const auto large = output::printFont(true, false);
    EXPECT_EQ(large, (output::PrintFont{"Courier New", 12, false}));
    RecordingPrinter printer;
    output::sendToPrinter(printer, {{normal, {"a", ""}}, {normal, {"b"}}, {large, {}}});
    EXPECT_EQ(printer.log, (Lines{"font Courier New 10 bold", "line a", "line ", "end", "line b",
                                  "end", "font Courier New 12", "end"}));
}

} // namespace
