/*
 * Tests of two record operations on fixed-width catalogue text. newRecords returns the source
 * records missing from the target, each once and in source order, comparing whole records of the
 * given width. filedItems keeps the items whose category appears in the category records, grouped
 * in the order the categories first appear.
 */
#include "catalogue/merge.h"
#include "catalogue/records.h"

#include "tests/unit/record_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::categories;
using fixtures::items;

using catalogue::filedItems;
using catalogue::ItemRecord;
using catalogue::newRecords;

// Item records are 60 bytes, a 30-character category and a 30-character item. So "Milk " pads to
// the same bytes as "Milk" and counts as present, while "milk" does not.
TEST(Merge, AppendsOnlyNewPairsInSourceOrderOnce) {
    const auto target = items({{"Dairy", "Milk"}, {"Produce", "Apples"}});
    const auto source = items({{"Dairy", "Milk"},   // present
                               {"Produce", "Milk"}, // same item, other category
                               {"Dairy", "milk"},   // differs in case
                               {"Dairy", "Milk "},  // trailing space is padding
                               {"Bakery", "Rolls"},
                               {"Bakery", "Rolls"}, // twice in the source
                               {"Produce", "Apples"}});
    // The second Bakery Rolls is dropped because the first one was already appended.
    EXPECT_EQ(newRecords(target, source, 60),
              items({{"Produce", "Milk"}, {"Dairy", "milk"}, {"Bakery", "Rolls"}}));
}

// With width 30, case and leading spaces are part of the record. An empty target keeps every
// distinct source record, and an empty source yields nothing.
TEST(Merge, CategoriesCompareAllThirtyCharacters) {
    const auto target = categories({"Dairy", "Produce"});
    const auto source = categories({"DAIRY", " Dairy", "Dairy", "Fish", "Fish"});
    EXPECT_EQ(newRecords(target, source, 30), categories({"DAIRY", " Dairy", "Fish"}));
    EXPECT_EQ(newRecords("", source, 30), categories({"DAIRY", " Dairy", "Dairy", "Fish"}));
    EXPECT_EQ(newRecords(target, "", 30), "");
}

// Category matching ignores surrounding spaces but not case. An item with a blank name is dropped
// even when its category exists.
TEST(Purge, KeepsItemsOfExistingCategoriesGroupedInCategoryOrder) {
    const auto cats = categories({"Produce", " Dairy ", "Bakery", "Produce"});
    const auto all = items({{"Dairy", "Milk"},
                            {"Produce", "Apples"},
                            {"Gone", "Orphan"},    // category deleted
                            {"  Dairy", "Butter"}, // other surrounding spaces: kept
                            {"produce", "Pears"},  // other case: an orphan
                            {"Produce", "   "},    // blank name
                            {"Bakery", "Rolls"},
                            {"Produce", "Lemons"}});
    // "Produce" stands twice in the categories but its items are copied once.
    EXPECT_EQ(filedItems(all, cats), items({{"Produce", "Apples"},
                                            {"Produce", "Lemons"},
                                            {"Dairy", "Milk"},
                                            {"  Dairy", "Butter"},
                                            {"Bakery", "Rolls"}}));
}

// An empty input on either side yields empty output.
TEST(Purge, EmptyInputs) {
    EXPECT_EQ(filedItems("", categories({"Dairy"})), "");
    EXPECT_EQ(filedItems(items({{"Dairy", "Milk"}}), ""), "");
}

} // namespace
