/*
 * Tests ui::ListBox in sorted and unsorted modes, where sorted insertion ignores case and puts
 * equal entries after the ones already there. Batch fills and edits (addItems, prepareFilling,
 * replaceRange, swapEntries) are checked against the same entries added, inserted or removed one
 * at a time, including ticks, the current index and the change reports sent on listChanged. The
 * trimmed duplicate test (containsTrimmed, countTrimmed) is checked against a plain walk of the
 * entries, over fixed cases and long seeded random edit runs. The texts helper flattens a list so
 * one EXPECT_EQ can compare it with a vector literal.
 */
#include "platform/controls.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <random>
#include <vector>

namespace {

// Copies the entry texts in display order, so a whole list can be compared with one vector
// literal.
std::vector<std::string> texts(const ui::ListBox &list) {
    std::vector<std::string> r;
    for (const auto &e : list.entries())
        r.push_back(e.text);
    return r;
}

TEST(ListBox, SortedInsertKeepsCaseInsensitiveOrder) {
    ui::ListBox list("CatList", true);
    for (const char *t : {"dairy", "Bakery", "produce", "Cr\xE8me", "CREAM", "apples", "Zebra"})
        list.addItem(t);
    // Case is ignored, so "Bakery" lands between "apples" and "CREAM", and "Zebra" comes last,
    // although a plain byte order would put every capital first.
    EXPECT_EQ(texts(list), (std::vector<std::string>{"apples", "Bakery", "CREAM", "Cr\xE8me",
                                                     "dairy", "produce", "Zebra"}));
}

TEST(ListBox, EqualEntriesGoAfterExistingOnes) {
    ui::ListBox list("CatList", true);
    list.addItem("Milk");
    list.addItem("Tea");
    // addItem returns the index it used: "MILK" equals "Milk" ignoring case and goes after it at
    // 1, "milk" goes after both at 2, and "Apple" at 0 pushes all the others down.
    EXPECT_EQ(list.addItem("MILK"), 1);
    EXPECT_EQ(list.addItem("milk"), 2);
    EXPECT_EQ(list.addItem("Apple"), 0);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Apple", "Milk", "MILK", "milk", "Tea"}));
}

TEST(ListBox, PaddedEntriesSortByTheirText) {
    ui::ListBox list("CatList", true);
    for (const char *t : {"Milk Chocolate", "Milk", "Mil"})
        list.addItem(text::fixed30(t));
    // Padding does not change the order, which stays the order of the texts themselves: "Mil",
    // then "Milk", then "Milk Chocolate".
    EXPECT_EQ(list.text(0), text::fixed30("Mil"));
    EXPECT_EQ(list.text(1), text::fixed30("Milk"));
    EXPECT_EQ(list.text(2), text::fixed30("Milk Chocolate"));
}

TEST(ListBox, UnsortedListKeepsOrderAndExplicitInsertsStay) {
    ui::ListBox list("TmpList", false);
    list.addItem("b");
    list.addItem("a");
    // In an unsorted list "c" stays at index 1 where it was put, and index 99, past the end,
    // appends.
    list.insertItem(1, "c");
    list.insertItem(99, "end");
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "c", "a", "end"}));
}

TEST(ListBox, AddItemsIntoEmptyListEqualsOneByOneInserts) {
    std::vector<std::string> batch = {"Pears", "apples", "PEARS", "\xC4pfel", "Bread",
                                      "pears", "Apples", "bread", "Zwieback", ""};
    // Enough entries that equal in all but case, so an unstable sort would show.
    const char *const spellings[] = {"milk", "Milk", "MILK", "mILK", "tea", "Tea", "TEA"};
    // Because 5 and 7 share no factor, (i * 5) % 7 visits all seven spellings: i = 0, 1, 2, 3 give
    // indexes 0, 5, 3, 1.
    for (int i = 0; i < 200; ++i)
        batch.push_back(spellings[(i * 5) % 7]);
    // Filled at once, as given, and from a filling prepared aside: from the entries as
    // given and from the same entries already in their sorted order.
    enum class Fill { Batch, Prepared, PreparedInOrder };
    for (bool sorted : {true, false}) {
        for (Fill fill : {Fill::Batch, Fill::Prepared, Fill::PreparedInOrder}) {
            const std::string what = "sorted " + std::to_string(sorted) + " fill " +
                                     std::to_string(static_cast<int>(fill));
            ui::ListBox oneByOne("a", sorted, true);
            ui::ListBox batched("b", sorted, true);
            std::vector<ui::ListBox::Entry> entries;
            for (std::size_t i = 0; i < batch.size(); ++i) {
                // Every third entry is ticked, so a wrong reorder shows up as a tick that no
                // longer moves with its text.
                oneByOne.addItem(batch[i], i % 3 == 0);
                entries.push_back({batch[i], i % 3 == 0});
            }
            // The one-by-one result, as the input here, gives prepareFilling entries that are
            // already in their final order.
            if (fill == Fill::PreparedInOrder) entries = oneByOne.entries();
            if (fill == Fill::Batch)
                batched.addItems(entries);
            else
                batched.addItems(ui::ListBox::prepareFilling(entries));
            ASSERT_EQ(batched.count(), oneByOne.count());
            for (int i = 0; i < batched.count(); ++i) {
                EXPECT_EQ(batched.text(i), oneByOne.text(i)) << what << " at " << i;
                EXPECT_EQ(batched.ticked(i), oneByOne.ticked(i)) << what << " at " << i;
            }
            // After a bulk fill the duplicate test must know every text of the batch.
            for (const auto &t : batch)
                EXPECT_TRUE(batched.containsTrimmed(t)) << what << ": " << t;
        }
    }
}

TEST(ListBox, AddItemsIntoFilledListInsertsAtSortedPlaces) {
    ui::ListBox list("CatList", true);
    list.addItem("Milk");
    list.addItem("Tea");
    list.setListIndex(1); // Tea
    // "milk" goes after the existing "Milk", and "Apples" goes before the current entry, so the
    // index moves from 1 to 2 while the current entry stays "Tea".
    list.addItems({{"Apples"}, {"milk"}, {"Zucchini"}});
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Apples", "Milk", "milk", "Tea", "Zucchini"}));
    EXPECT_EQ(list.currentText(), "Tea");
}

TEST(ListBox, InsertAndRemoveAdjustCurrentIndex) {
    ui::ListBox list("TmpList", true);
    for (const char *t : {"a", "c", "e", "g"})
        list.addItem(t);
    // Trace: a c e g with e at 2; adding b makes e index 3, adding f after it keeps 3, removing a
    // gives 2, removing g keeps 2, removing e itself gives -1 and empty text; out-of-range
    // removals are ignored, leaving b c f.
    list.setListIndex(2); // e
    list.addItem("b");    // before the current entry
    EXPECT_EQ(list.currentText(), "e");
    list.addItem("f"); // after it
    EXPECT_EQ(list.listIndex(), 3);
    list.removeItem(0); // a, before
    EXPECT_EQ(list.currentText(), "e");
    list.removeItem(list.count() - 1); // g, after
    EXPECT_EQ(list.currentText(), "e");
    list.removeItem(list.listIndex()); // the current entry itself
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.currentText(), "");
    list.removeItem(-1); // out of range: nothing happens
    list.removeItem(99);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "c", "f"}));
}

TEST(ListBox, SetListIndexOutOfRangeSelectsNothing) {
    ui::ListBox list("StdList", true);
    list.addItem("x");
    list.setListIndex(0);
    // An index past the end selects nothing instead of being clamped to the last entry, and clear
    // drops the selection as well.
    list.setListIndex(5);
    EXPECT_EQ(list.listIndex(), -1);
    list.setListIndex(0);
    list.clear();
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(ListBox, ContainsTrimmedFollowsChanges) {
    // The same answers with the hashed index and, for lists that go without it, by walking.
    for (bool hashed : {true, false}) {
        SCOPED_TRACE(hashed ? "hashed" : "walked");
        ui::ListBox list("TmpList", true, true);
        // The hashed index and the walk of the entries must give the same answer for each step
        // below.
        list.setTrimmedIndex(hashed);
        EXPECT_FALSE(list.containsTrimmed("Dairy\xB0 Milk"));
        list.addItem("Dairy\xB0 Milk");
        list.addItem("  Dairy\xB0 Milk  "); // the same once trimmed
        EXPECT_TRUE(list.containsTrimmed("   Dairy\xB0 Milk "));
        // Unlike sorting, the duplicate test is case-sensitive.
        EXPECT_FALSE(list.containsTrimmed("dairy\xB0 milk")); // case counts
        list.removeItem(0);
        // Two entries trim to the same text, so removing one must leave the text found: copies are
        // counted, not just marked present.
        EXPECT_TRUE(list.containsTrimmed("Dairy\xB0 Milk")); // one copy left
        list.removeItem(0);
        EXPECT_FALSE(list.containsTrimmed("Dairy\xB0 Milk"));

        list.addItems({{"a"}, {"b"}});
        list.insertItem(0, " c ");
        EXPECT_TRUE(list.containsTrimmed("c"));
        list.clear();
        EXPECT_FALSE(list.containsTrimmed("a"));
        EXPECT_FALSE(list.containsTrimmed("c"));
        list.addItem("a");
        EXPECT_TRUE(list.containsTrimmed("a"));
    }
}

TEST(ListBox, DuplicateTestStaysRightAfterManyRemovals) {
    // Removed texts are given back in bulk once they are most of what is kept.
    ui::ListBox list("TmpList", false);
    // Removing the last 5000 of 6000 entries leaves items 0 to 999, so 1000 must be gone and 999
    // still found.
    for (int i = 0; i < 6000; ++i)
        list.addItem("Pantry\xB0 item number " + std::to_string(i));
    for (int i = 0; i < 5000; ++i)
        list.removeItem(list.count() - 1);
    EXPECT_FALSE(list.containsTrimmed("Pantry\xB0 item number 1000"));
    EXPECT_TRUE(list.containsTrimmed("Pantry\xB0 item number 999"));
    EXPECT_TRUE(list.containsTrimmed("  Pantry\xB0 item number 0 "));
    // A text given back in bulk must be found again once it is added anew.
    list.addItem("Pantry\xB0 item number 5999");
    EXPECT_TRUE(list.containsTrimmed("Pantry\xB0 item number 5999"));
}

TEST(ListBox, ShowsEntriesHeldElsewhereUntilChanged) {
    const std::vector<std::string> results = {"Dairy\xB0 Milk", "Frozen\xB0 Milk"};
    ui::ListBox list("FindList", true);
    std::vector<ui::ListBox::Change> seen;
    list.listChanged.connect([&](ui::ListBox::Change c, int) { seen.push_back(c); });
    list.addItem("old");
    list.setListIndex(0);
    // Entries shown from a getter keep the given order, clear the selection, make an index past
    // them throw out_of_range, and report one Reset.
    list.showEntries(2, [&](int i) -> const std::string & { return results[i]; });
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.text(1), "Frozen\xB0 Milk"); // in the order given, not sorted again
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(list.containsTrimmed("Dairy\xB0 Milk "));
    EXPECT_THROW(list.text(2), std::out_of_range);
    EXPECT_EQ(seen.back(), ui::ListBox::Change::Reset);

    // A change of its own takes them in first.
    list.addItem("Bakery\xB0 Rolls");
    // The first change of its own takes the shown entries in, then the new entry is sorted ahead
    // of them.
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"Bakery\xB0 Rolls", "Dairy\xB0 Milk", "Frozen\xB0 Milk"}));
    EXPECT_TRUE(list.containsTrimmed("Frozen\xB0 Milk"));
    list.showEntries(1, [&](int i) -> const std::string & { return results[i]; });
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(ListBox, ReportsChanges) {
    ui::ListBox list("TmpList", true, true);
    std::vector<std::pair<ui::ListBox::Change, int>> seen;
    list.listChanged.connect([&](ui::ListBox::Change c, int i) { seen.emplace_back(c, i); });
    list.addItems({{"b"}, {"a"}});
    list.addItem("c");
    list.setTicked(0, true);
    list.setTicked(0, true); // no change, no report
    list.setListIndex(1);
    list.removeItem(0);
    using C = ui::ListBox::Change;
    const std::vector<std::pair<C, int>> expected = {
        {C::Reset, -1}, {C::Inserted, 2}, {C::Ticked, 0}, {C::Current, 1}, {C::Removed, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(list.currentText(), "b");
}

TEST(ListBox, DuplicateTestAgreesWithAWalkOfTheEntries) {
    // Random edits in phases that mostly add, then mostly remove, over texts short and
    // long, padded or not, blank among them: the table grows, texts are removed from the
    // middle of its runs, and what removed texts took is given back several times.
    std::mt19937 rng(7);
    std::vector<std::string> words = {"", "   "};
    for (int i = 0; i < 3000; ++i)
        words.push_back("Aisle " + std::to_string(i % 40) + "\xB0 " +
                        std::string(static_cast<std::size_t>(rng() % 150), 'x') +
                        std::to_string(i));
    const auto word = [&] {
        std::string w = words[rng() % words.size()];
        // One word in four is padded, so the trimmed comparison is exercised.
        if (rng() % 4 == 0) w = "  " + w + " ";
        return w;
    };
    // Reference answer: a linear scan that compares trimmed texts.
    const auto walked = [](const ui::ListBox &list, std::string_view t) {
        return std::any_of(list.entries().begin(), list.entries().end(),
                           [&](const auto &e) { return text::trim(e.text) == text::trim(t); });
    };
    ui::ListBox list("TmpList", false, true);
    for (int phase = 0; phase < 8; ++phase) {
        // Even phases insert on 70 of 100 rolls and odd phases on 25, so the list grows and then
        // shrinks.
        const bool adding = phase % 2 == 0;
        for (int op = 0; op < 4000; ++op) {
            const unsigned dice = rng() % 100;
            if (dice < (adding ? 70u : 25u)) {
                list.insertItem(static_cast<int>(rng() % (list.entries().size() + 1)), word());
            } else if (dice < 98 || list.count() == 0) {
                if (list.count() > 0)
                    list.removeItem(static_cast<int>(rng() % list.entries().size()));
            } else if (dice == 98) {
                std::vector<ui::ListBox::Entry> other;
                for (int k = 0; k < 300; ++k)
                    other.push_back({word(), false});
                list.swapEntries(other);
            } else {
                // Filled again, half the time with a filling prepared on another thread.
                std::vector<ui::ListBox::Entry> kept = list.entries();
                list.clear();
                // Half of the refills run prepareFilling on another thread; .get() waits for it,
                // so kept is still alive while it is moved from.
                if (rng() % 2)
                    list.addItems(std::move(kept));
                else
                    list.addItems(std::async(std::launch::async, [&kept] {
                                      return ui::ListBox::prepareFilling(std::move(kept));
                                  }).get());
            }
            const std::string probe = word();
            // The check runs after every op, so the first edit that breaks the duplicate test is
            // the one reported.
            ASSERT_EQ(list.containsTrimmed(probe), walked(list, probe))
                << "phase " << phase << " op " << op << " probe \"" << probe << "\"";
        }
    }
}

// Adding a batch to a filled list and replacing a range move the entries once; they end
// where one insert or removal after another would leave them, with the same current entry
// and duplicate counts, and a view that follows their reports counts as many rows.
TEST(ListBox, BatchEditsAgreeWithOneByOneEdits) {
    std::mt19937 rng(18);
    // " tea " trims to the same text as "tea", which exercises countTrimmed across different
    // spellings.
    const char *const spellings[] = {"milk", "Milk", "MILK", "tea", "Tea", " tea ", "apples", "Z"};
    const auto batch = [&](int n) {
        std::vector<ui::ListBox::Entry> b;
        for (int k = 0; k < n; ++k)
            b.push_back({spellings[rng() % std::size(spellings)], rng() % 2 == 0});
        return b;
    };
    for (const bool sorted : {true, false}) {
        ui::ListBox batched("TmpList", sorted, true), single("TmpList", sorted, true);
        // A Reset re-reads the count, Inserted adds one and Removed takes one, so the reports of a
        // batch edit must add up to the real count.
        int rows = 0; // as a view that follows the reports counts them
        batched.listChanged.connect([&](ui::ListBox::Change c, int) {
            using C = ui::ListBox::Change;
            if (c == C::Reset) rows = batched.count();
            if (c == C::Inserted) ++rows;
            if (c == C::Removed) --rows;
        });
        for (int op = 0; op < 400; ++op) {
            if (op % 40 == 0) { // a fresh list, in order again
                batched.clear();
                single.clear();
            }
            const int current = batched.count() ? static_cast<int>(rng() % batched.count()) : -1;
            batched.setListIndex(current);
            single.setListIndex(current);
            // Every tenth op uses a batch of up to 89 entries; otherwise the batch has at most 4.
            auto entries = batch(static_cast<int>(rng() % (op % 10 == 0 ? 90 : 5)));
            if (rng() % 2 == 0) {
                for (const auto &e : entries)
                    single.addItem(e.text, e.ticked);
                batched.addItems(std::move(entries));
            } else {
                const int first = static_cast<int>(rng() % (batched.count() + 1));
                // n is clamped so that first plus n never passes the end of the list.
                const int n = std::min(static_cast<int>(rng() % 4), batched.count() - first);
                // Mostly entries that keep a sorted list in order, as a merge gives; now and
                // then one out of order, as an explicit insert may.
                if (sorted && rng() % 8 != 0) {
                    const auto &all = batched.entries();
                    // Copying a neighbour's text keeps a sorted list in order; on an empty list
                    // "A" is used.
                    const std::string t = first > 0 ? all[static_cast<std::size_t>(first - 1)].text
                                          : first + n < batched.count()
                                              ? all[static_cast<std::size_t>(first + n)].text
                                              : std::string("A");
                    for (auto &e : entries)
                        e.text = t;
                }
                // The reference replays the replacement as n removals at first, then inserts at
                // first, first + 1, and so on.
                for (int k = 0; k < n; ++k)
                    single.removeItem(first);
                for (std::size_t k = 0; k < entries.size(); ++k)
                    single.insertItem(first + static_cast<int>(k), entries[k].text,
                                      entries[k].ticked);
                batched.replaceRange(first, n, std::move(entries));
            }
            ASSERT_EQ(texts(batched), texts(single)) << "op " << op;
            ASSERT_EQ(batched.listIndex(), single.listIndex()) << "op " << op;
            // Out-of-order inserts into a sorted list must leave both lists agreeing on whether
            // they are still in order.
            ASSERT_EQ(batched.inOrder(), single.inOrder()) << "op " << op;
            ASSERT_EQ(rows, batched.count()) << "op " << op;
            for (const char *t : spellings)
                ASSERT_EQ(batched.countTrimmed(t), single.countTrimmed(t));
        }
    }
}

} // namespace
