// The three-way merge of today's list, as a table: the list as last read or written
// (base), this window's list (ours) and the file as another copy left it (theirs).
#include "shopping_list/list_merge.h"

#include <gtest/gtest.h>

namespace {

using shopping_list::ListLine;
using shopping_list::mergeLists;
using Lines = std::vector<ListLine>;

// "*Milk" is a ticked Milk, as in the file.
Lines lines(std::initializer_list<const char *> texts) {
    Lines r;
    for (std::string t : texts) {
        const bool ticked = !t.empty() && t[0] == '*';
        r.push_back({ticked ? t.substr(1) : t, ticked});
    }
    return r;
}

struct Case {
    const char *what;
    Lines base, ours, theirs, merged;
};

TEST(ListMerge, Table) {
    const Case cases[] = {
        {"nothing changed", lines({"A", "B"}), lines({"A", "B"}), lines({"A", "B"}),
         lines({"A", "B"})},
        {"added on each side", lines({"A"}), lines({"A", "B"}), lines({"A", "C"}),
         lines({"A", "B", "C"})},
        {"removed here, untouched there", lines({"A", "B"}), lines({"A"}), lines({"A", "B"}),
         lines({"A"})},
        {"removed there, untouched here", lines({"A", "B"}), lines({"A", "B"}), lines({"B"}),
         lines({"B"})},
        {"removed on both sides", lines({"A", "B"}), lines({"B"}), lines({"B"}), lines({"B"})},
        {"ticked there", lines({"A", "B"}), lines({"A", "B"}), lines({"*A", "B"}),
         lines({"*A", "B"})},
        {"unticked here, untouched there", lines({"*A"}), lines({"A"}), lines({"*A"}),
         lines({"A"})},
        {"ticked here, removed there: the change is kept", lines({"A", "B"}), lines({"*A", "B"}),
         lines({"B"}), lines({"*A", "B"})},
        {"unticked there, removed here: the change is kept", lines({"*A"}), lines({}), lines({"A"}),
         lines({"A"})},
        {"added on both sides, ticked on one: once, ticked", lines({}), lines({"A"}), lines({"*A"}),
         lines({"*A"})},
        {"cleared there while added here", lines({"A", "B"}), lines({"A", "B", "C"}), lines({}),
         lines({"C"})},
        {"equal entries count one by one", lines({"X"}), lines({"X", "X"}), lines({"X", "X", "X"}),
         lines({"X", "X", "X"})},
        {"entries compare without surrounding spaces", lines({"Milk   "}),
         lines({"Milk   ", "Eggs"}), lines({"*Milk"}), lines({"*Milk   ", "Eggs"})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mergeLists(c.base, c.ours, c.theirs), c.merged) << c.what;
}

TEST(ListMerge, FileTextRoundTrip) {
    const auto parsed =
        shopping_list::parseListLines("*Dairy\xB0 Milk\r\nProduce\xB0 Pears\n  \r\n");
    EXPECT_EQ(parsed,
              (Lines{{"Dairy\xB0 Milk", true}, {"Produce\xB0 Pears", false}, {"  ", false}}));
    EXPECT_EQ(shopping_list::formatListLines(parsed), "*Dairy\xB0 Milk\r\nProduce\xB0 Pears\r\n");
}

} // namespace
