#include "catalogue/records.h"
#include "exchange/exchange_format.h"

#include "tests/unit/record_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::categories;
using fixtures::items;

using exchange::exportText;
using exchange::parseImport;

TEST(Export, CategoriesInFileOrderWithTheirExactItems) {
    const auto cats = categories({"Produce", "Dairy", "Empty", "Dairy"});
    const auto all = items({{"Dairy", "  Milk"},
                            {"Produce", "Apples"},
                            {"dairy", "Cream"}, // other case: not Dairy's
                            {"Gone", "Orphan"}, // no category: not exported
                            {"Dairy", "Butter"}});
    // A category that stands twice is written twice, each time with its items.
    EXPECT_EQ(exportText(cats, all), "[!]Produce\r\nApples\r\n"
                                     "[!]Dairy\r\nMilk\r\nButter\r\n"
                                     "[!]Empty\r\n"
                                     "[!]Dairy\r\nMilk\r\nButter\r\n");
    EXPECT_EQ(exportText("", all), "");
}

TEST(Import, LenientReading) {
    const std::string longName(35, 'x');
    const std::string content = "Stray item\r\n" // before any category: left out
                                "[!]Dairy\r\n"
                                "  Milk  \r\n"
                                "\r\n"
                                "     \r\n"
                                "Butter\n"        // a lone LF ends a line too
                                "[!] Produce\r\n" // the space is part of the name
                                "[!]" +
                                longName + "\r\n" + longName +
                                "\r\n"
                                "[!]   \r\n" // a blank name starts no category
                                "Lost\r\n"
                                "[!]" +
                                std::string(30, ' ') +
                                "x\r\n" // blank in its first 30 characters
                                "Lost too\r\n"
                                "  [!]Fish"; // trimmed first, so a category
    const auto imported = parseImport(content);
    EXPECT_EQ(imported.categories,
              categories({"Dairy", " Produce", longName.substr(0, 30), "Fish"}));
    EXPECT_EQ(imported.items, items({{"Dairy", "Milk"},
                                     {"Dairy", "Butter"},
                                     {longName.substr(0, 30), longName.substr(0, 30)}}));
}

TEST(Import, ReadsBackWhatExportWrote) {
    const auto cats = categories({"Dairy", "Cr\xE8me", "Produce"});
    const auto all = items({{"Dairy", "Milk"}, {"Cr\xE8me", "Jalape\xF1o"}, {"Produce", "Apples"}});
    const auto imported = parseImport(exportText(cats, all));
    EXPECT_EQ(imported.categories, cats);
    EXPECT_EQ(imported.items,
              items({{"Dairy", "Milk"}, {"Cr\xE8me", "Jalape\xF1o"}, {"Produce", "Apples"}}));
}

} // namespace
