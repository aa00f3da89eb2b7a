// The three-way merge of today's list, as a table: the list as last read or written
// (base), this window's list (ours) and the file as another copy left it (theirs).
#include "platform/text.h"
#include "shopping_list/list_merge.h"

#include <gtest/gtest.h>

#include <random>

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

// The merge worked out on the window between the entries all three lists begin and end
// with gives the whole merge's result, or declines: long lists over few texts (so equal
// entries abound, also around the window), changed in a few places on each side.
TEST(ListMerge, WindowAgreesWithTheWholeMerge) {
    using shopping_list::LineView;
    std::mt19937 rng(18);
    const char *const texts[] = {"A", "B", "C", " A ", "Tea", "tea", "", "D"};
    const auto line = [&] { return ListLine{texts[rng() % std::size(texts)], rng() % 3 == 0}; };
    const auto edited = [&](Lines l) {
        for (int k = static_cast<int>(rng() % 4); k > 0; --k) {
            const auto at = l.begin() + static_cast<std::ptrdiff_t>(rng() % (l.size() + 1));
            const unsigned dice = rng() % 3;
            if (dice == 0 || at == l.end())
                l.insert(at, line());
            else if (dice == 1)
                l.erase(at);
            else
                at->ticked = !at->ticked;
        }
        return l;
    };
    int windowed = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        Lines base;
        for (int k = static_cast<int>(rng() % 30); k > 0; --k)
            base.push_back(line());
        const Lines ours = rng() % 4 == 0 ? base : edited(base);
        const Lines theirs = edited(base);
        const auto b = shopping_list::lineViews(base), o = shopping_list::lineViews(ours),
                   t = shopping_list::lineViews(theirs);
        const auto count = [&](std::string_view text) -> std::optional<std::size_t> {
            if (rng() % 2) return std::nullopt; // the count is a shortcut, not needed
            return static_cast<std::size_t>(std::count_if(
                ours.begin(), ours.end(), [&](auto &l) { return text::trim(l.text) == text; }));
        };
        const auto window = shopping_list::mergeWindow(b, o, t, count);
        if (!window) continue;
        ++windowed;
        Lines result(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(window->first));
        result.insert(result.end(), window->inWindow.begin(), window->inWindow.end());
        result.insert(result.end(), ours.begin() + static_cast<std::ptrdiff_t>(window->oursEnd),
                      ours.end());
        result.insert(result.end(), window->appended.begin(), window->appended.end());
        ASSERT_EQ(result, mergeLists(base, ours, theirs)) << "trial " << trial;
    }
    EXPECT_GT(windowed, 2000); // most merges of a few changes take the window
}

// The lines two files begin and end with, found by their bytes, are those their lines
// show, whatever their line ends (CR LF, LF, a lone CR, blank lines) and however they
// differ.
TEST(ListMerge, DifferingLinesByBytesAgreeWithTheLines) {
    using shopping_list::LineView;
    using shopping_list::lineViews;
    std::mt19937 rng(18);
    const char *const pieces[] = {"Milk", "*Milk", "Tea", "*",  "",        "  Kale",
                                  "\r\n", "\r\n",  "\n",  "\r", "\r\n\r\n"};
    const auto bytes = [&](std::size_t n) {
        std::string b;
        for (std::size_t k = 0; k < n; ++k)
            b += pieces[rng() % std::size(pieces)];
        return b;
    };
    for (int trial = 0; trial < 5000; ++trial) {
        const std::string base = bytes(rng() % 40);
        std::string theirs = base;
        for (int k = static_cast<int>(rng() % 3); k > 0; --k) {
            const std::size_t at = rng() % (theirs.size() + 1);
            theirs.replace(at, std::min<std::size_t>(rng() % 4, theirs.size() - at),
                           bytes(rng() % 3));
        }
        const auto baseLines = lineViews(base), theirLines = lineViews(theirs);
        const auto d = shopping_list::differingLines(base, baseLines, theirs);
        const auto window =
            lineViews(std::string_view(theirs).substr(d.theirsFrom, d.theirsTo - d.theirsFrom));
        const std::size_t after = baseLines.size() - d.baseEnd;
        SCOPED_TRACE(testing::PrintToString(base) + " / " + testing::PrintToString(theirs));
        ASSERT_LE(d.first, d.baseEnd);
        ASSERT_EQ(d.first + window.size() + after, theirLines.size());
        for (std::size_t i = 0; i < d.first; ++i)
            ASSERT_EQ(baseLines[i], theirLines[i]);
        for (std::size_t i = 0; i < window.size(); ++i)
            ASSERT_EQ(window[i], theirLines[d.first + i]);
        for (std::size_t i = 0; i < after; ++i)
            ASSERT_EQ(baseLines[d.baseEnd + i], theirLines[d.first + window.size() + i]);
    }
}

} // namespace
