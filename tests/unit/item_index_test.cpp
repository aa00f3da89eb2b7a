// The find box's rule: which line items a typed text finds, and in what order.
#include "catalogue/item_index.h"

#include "tests/unit/record_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::categories;
using fixtures::items;

// The texts found, in order, as the result list shows them (Windows-1252 bytes).
std::vector<std::string> found(const catalogue::ItemIndex &index, const std::string &typed) {
    std::vector<std::string> texts;
    for (const auto e : index.find(typed))
        texts.push_back(index.text(e));
    return texts;
}

catalogue::ItemIndex sampleIndex() {
    catalogue::ItemIndex index;
    index.build(categories({"Produce", "Dairy", "Canned Goods", "Frozen", "Bakery  "}),
                items({{"Dairy", "Milk"},
                       {"Produce", "Jalape\xF1o Peppers"},
                       {"Dairy", "Cr\xE8me fra\xEE"
                                 "che"},
                       {"Dairy", "Buttermilk"},
                       {"Canned Goods", "Jalape\xF1o Slices"},
                       {"Canned Goods", "Coconut milk"},
                       {"Frozen", "Glace \xE0 la cr\xE8me"},
                       {"Deleted", "Milk Bread"}, // orphan: no such category
                       {"dairy", "Milk Powder"},  // orphan: the category differs in case
                       {"Frozen", "CR\xC8ME BR\xDBL\xC9"
                                  "E"},
                       {"Produce", "Apples"},
                       {"Dairy", "Milk"}, // stored twice
                       {"Frozen", "Milk"},
                       {"Bakery", "\x8Cufs \xE0 la neige"},
                       {"Dairy", "Cream Cheese"}}));
    return index;
}

struct Case {
    const char *typed;
    std::vector<std::string> expected;
};

TEST(ItemIndex, FindsByNameIgnoringCaseAndAccentsPrefixesFirstThenAlphabetical) {
    const auto index = sampleIndex();
    const std::vector<Case> cases = {
        // Accents and case fold both ways; begins-with before contains.
        {"creme",
         {"Frozen\xB0 CR\xC8ME BR\xDBL\xC9"
          "E",
          "Dairy\xB0 Cr\xE8me fra\xEE"
          "che",
          "Frozen\xB0 Glace \xE0 la cr\xE8me"}},
        {"CR\xC9ME",
         {"Frozen\xB0 CR\xC8ME BR\xDBL\xC9"
          "E",
          "Dairy\xB0 Cr\xE8me fra\xEE"
          "che",
          "Frozen\xB0 Glace \xE0 la cr\xE8me"}},
        {"jalapeno", {"Produce\xB0 Jalape\xF1o Peppers", "Canned Goods\xB0 Jalape\xF1o Slices"}},
        // An item under two categories shows under each, by category; one stored twice
        // shows once; orphans never.
        {"milk",
         {"Dairy\xB0 Milk", "Frozen\xB0 Milk", "Dairy\xB0 Buttermilk",
          "Canned Goods\xB0 Coconut milk"}},
        // The ligature matches its two letters; the category's padding is not shown.
        {"oeufs", {"Bakery\xB0 \x8Cufs \xE0 la neige"}},
        // Only the item's name is searched, not the category's.
        {"dairy", {}},
        {"xyz", {}},
        // Leading spaces are ignored, a space inside counts, padding never matches.
        {"  apples", {"Produce\xB0 Apples"}},
        {"cream ", {"Dairy\xB0 Cream Cheese"}},
        {"milk ", {}},
        // Names neighbouring in the order never join into one: "Apples" then "Buttermilk".
        {"sbutt", {}},
        {"kc", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(found(index, c.typed), c.expected) << c.typed;
}

TEST(ItemIndex, KeepsTheStoredFieldsForAddingAndShowing) {
    const auto index = sampleIndex();
    const auto results = index.find("peppers");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(index.category(results[0]), text::fixed30("Produce"));
    EXPECT_EQ(index.item(results[0]), text::fixed30("Jalape\xF1o Peppers"));
}

TEST(ItemIndex, BuildingAgainReplacesTheEntries) {
    catalogue::ItemIndex index = sampleIndex();
    index.build(categories({"Dairy"}), items({{"Dairy", "Oat Milk"}}));
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(found(index, "milk"), std::vector<std::string>{"Dairy\xB0 Oat Milk"});
}

} // namespace
