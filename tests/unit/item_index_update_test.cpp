// An index given the catalogue files again after a change keeps its entries and changes
// only what differs: it must give exactly what an index built anew from the files gives,
// and its searches what a plain scan of the records finds.
#include "catalogue/item_index.h"

#include "catalogue/records.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Each text runs against the kept index, a fresh build and plainFind, so all three must agree; "1"
// finds only names that numbered() gave a number.
const char *const Searches[] = {"m", "milk", "creme", "oe", "a", "1"};

// What a search finds, worked out from the files' records directly: the items whose
// category is a category record, each record once, whose trimmed name holds the text
// folded; names beginning with it first, each part by name, category, then bytes.
std::vector<std::string> plainFind(const std::string &categories, const std::string &items,
                                   const std::string &typed) {
    // Category records are 30 bytes and item records 60, and a short tail is left out: 65 bytes of
    // categories give two records and drop the last 5. The set seen keeps an item record stored
    // twice from counting twice.
    std::set<std::string> shown, seen;
    for (std::size_t at = 0; at + 30 <= categories.size(); at += 30)
        shown.insert(categories.substr(at, 30));
    const std::string wanted = text::foldForSearch(text::trimLeft(typed));
    std::vector<std::string> begins, within;
    for (std::size_t at = 0; at + 60 <= items.size(); at += 60) {
        const std::string record = items.substr(at, 60);
        // An item's first 30 bytes must equal a category record byte for byte, so "dairy" or "
        // Dairy" under a "Dairy" category makes an orphan.
        if (!shown.count(record.substr(0, 30)) || !seen.insert(record).second) continue;
        const auto found = text::foldForSearch(text::trim(catalogue::itemOf(record))).find(wanted);
        // A match at offset 0 of the folded, trimmed name goes to the begins part; any later match
        // goes to within.
        if (found != std::string::npos) (found == 0 ? begins : within).push_back(record);
    }
    // The order compares names case-insensitively, then categories, then the raw item and category
    // bytes to break ties. For example, "MILK" and "Milk" under one category come out "MILK"
    // first, because 'I' sorts before 'i'.
    const auto order = [](const std::string &a, const std::string &b) {
        using catalogue::categoryOf, catalogue::itemOf, text::compareNoCase, text::trim;
        if (int c = compareNoCase(trim(itemOf(a)), trim(itemOf(b)))) return c < 0;
        if (int c = compareNoCase(trim(categoryOf(a)), trim(categoryOf(b)))) return c < 0;
        return std::pair(itemOf(a), categoryOf(a)) < std::pair(itemOf(b), categoryOf(b));
    };
    std::sort(begins.begin(), begins.end(), order);
    std::sort(within.begin(), within.end(), order);
    std::vector<std::string> texts;
    // All begins come before all within, each shown as trimmed category, "\xB0 ", trimmed item,
    // the form index.text gives.
    for (const auto *part : {&begins, &within})
        for (const auto &r : *part)
            texts.push_back(std::string(text::trim(catalogue::categoryOf(r))) + "\xB0 " +
                            std::string(text::trim(catalogue::itemOf(r))));
    return texts;
}

// The index's results in order, as texts that compare directly with plainFind's.
std::vector<std::string> found(const catalogue::ItemIndex &index, const std::string &typed) {
    std::vector<std::string> texts;
    for (const auto e : index.find(typed))
        texts.push_back(index.text(e));
    return texts;
}

// Everything the index shows: its entries in order with their fields and folded names,
// and what a few searches find.
std::string describe(const catalogue::ItemIndex &index) {
    // The folded names are written out along with the searches, so a kept entry whose folded form
    // lags behind its name differs from a fresh build even when every search agrees.
    std::string out = "entries " + std::to_string(index.size()) + "\n";
    index.forEach([&](catalogue::ItemIndex::Entry e) {
        out += std::string(index.category(e)) + "|" + std::string(index.item(e)) + "|" +
               std::string(index.folded(e)) + "|" + index.text(e) + "\n";
    });
    for (const char *typed : Searches) {
        out += std::string("find ") + typed + ":";
        for (const auto e : index.find(typed))
            out += " " + index.text(e);
        out += "\n";
    }
    return out;
}

// Names that sort together or fold alike: case, accents, ligatures, leading spaces,
// blanks, and a few numbers to make more of them.
const char *const ItemNames[] = {"Milk",
                                 "milk",
                                 "MILK",
                                 " Milk",
                                 "Milk Bread",
                                 "Buttermilk",
                                 "Cr\xE8me fra\xEE"
                                 "che",
                                 "Creme",
                                 "\x8C"
                                 "ufs",
                                 "Oeufs",
                                 "Apples",
                                 "",
                                 "Z"};
const char *const CategoryNames[] = {"Dairy",  "dairy",    " Dairy",  "Frozen",
                                     "Bakery", "Cr\xE8me", "Produce", "Deleted"};

// Holds the two catalogue files as vectors of whole records, 30 bytes for a category and 60 for an
// item, and changes them with its own seeded generator. categoryBytes and itemBytes join them into
// the bytes the index builds from.
class RandomCatalogue {
  public:
    // Six category draws may repeat a name. About one item in twelve takes a freshly drawn
    // category, which may match no category record.
    explicit RandomCatalogue(unsigned seed) : rng_(seed) {
        for (int i = 0; i < 6; ++i)
            categories_.push_back(categoryName());
        for (int i = 0; i < 150; ++i)
            items_.push_back(record());
    }

    std::string categoryBytes() const { return join(categories_); }
    std::string itemBytes() const { return join(items_); }

    // One change as a command or another program could make it; returns what it did.
    std::string change() {
        // Cases 0 to 11 and the default each get one draw in 13.
        switch (below(13)) {
        case 0:
            insert(items_, record());
            return "item added";
        case 1:
            items_.push_back(record());
            return "item appended";
        case 2:
            erase(items_);
            return "item deleted";
        case 3:
            if (!items_.empty())
                items_[below(items_.size())].replace(30, 30, text::fixed30(itemName()));
            return "item renamed";
        case 4:
            if (!items_.empty() && !categories_.empty())
                items_[below(items_.size())].replace(0, 30, pick(categories_));
            return "item moved";
        case 5:
            // pick's reference is copied into insert's by-value parameter before the vector grows.
            if (!items_.empty()) insert(items_, pick(items_));
            return "item stored twice";
        case 6:
            // CategoryNames holds no "Nowhere" name, so these records are always orphans.
            items_.push_back(text::fixed30("Nowhere " + std::to_string(below(3))) +
                             text::fixed30(itemName()));
            return "orphan added";
        case 7:
            insert(categories_, categoryName());
            return "category added";
        case 8:
            erase(categories_);
            // Any items of the removed record become orphans unless an equal category record
            // remains.
            return "category record deleted, its items left";
        case 9: {
            if (categories_.empty()) return "nothing";
            // The name is copied first because erasing from categories_ would leave a reference
            // into it dangling. Every equal record goes, with each item whose first 30 bytes match
            // it.
            const std::string gone = pick(categories_);
            std::erase(categories_, gone);
            std::erase_if(items_, [&](const std::string &r) { return r.starts_with(gone); });
            return "category deleted with its items";
        }
        case 10: {
            if (categories_.empty()) return "nothing";
            // Every equal record is renamed along with its items; the new name may equal an
            // existing category and so join it.
            const std::string before = pick(categories_), after = categoryName();
            std::replace(categories_.begin(), categories_.end(), before, after);
            for (auto &r : items_)
                if (r.starts_with(before)) r.replace(0, 30, after);
            return "category renamed";
        }
        case 11:
            if (items_.size() > 1)
                std::swap(items_[below(items_.size())], items_[below(items_.size())]);
            return "two items swapped";
        default:
            std::shuffle(items_.begin(), items_.end(), rng_);
            return "all items reordered";
        }
    }

  private:
    // Uniform in [0, n-1]. Every caller passes n of at least 1, guarding with an emptiness check
    // where the size could be 0.
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    const std::string &pick(const std::vector<std::string> &from) {
        return from[below(from.size())];
    }
    std::string numbered(const char *name) {
        // A draw of 1 or 2 keeps the name; a 0 appends " " and a number from 0 to 19.
        return below(3) ? std::string(name) : std::string(name) + " " + std::to_string(below(20));
    }
    std::string itemName() { return numbered(ItemNames[below(std::size(ItemNames))]); }
    std::string categoryName() {
        // Padded to a whole 30-byte field, so a category record and a record's first field compare
        // byte for byte.
        return text::fixed30(numbered(CategoryNames[below(std::size(CategoryNames))]));
    }
    std::string record() {
        const std::string category =
            categories_.empty() || !below(12) ? categoryName() : pick(categories_);
        return category + text::fixed30(itemName());
    }
    void insert(std::vector<std::string> &into, std::string value) {
        // The position runs from 0 to size, so the value can land after the last element.
        into.insert(into.begin() + static_cast<std::ptrdiff_t>(below(into.size() + 1)),
                    std::move(value));
    }
    void erase(std::vector<std::string> &from) {
        if (!from.empty())
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(below(from.size())));
    }
    static std::string join(const std::vector<std::string> &records) {
        std::string bytes;
        for (const auto &r : records)
            bytes += r;
        return bytes;
    }

    std::mt19937 rng_;
    std::vector<std::string> categories_, items_; // whole records
};

TEST(ItemIndexUpdate, GivesWhatABuildFromTheFilesGivesAfterRandomChanges) {
    // The kept index is rebuilt over its old entries after each batch of changes and must match a
    // fresh build in describe and plainFind in every search.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        RandomCatalogue files(seed);
        catalogue::ItemIndex kept;
        kept.build(files.categoryBytes(), files.itemBytes());
        // A separate generator fixes the batch sizes, so they do not shift with how many numbers
        // change() draws.
        std::mt19937 howMany(seed);
        for (int step = 0; step < 400; ++step) {
            std::string changes;
            // One to three changes per step; the list of what they did is printed on failure.
            for (int n = 1 + static_cast<int>(howMany() % 3); n > 0; --n)
                changes += files.change() + "; ";
            kept.build(files.categoryBytes(), files.itemBytes());
            catalogue::ItemIndex fresh;
            fresh.build(files.categoryBytes(), files.itemBytes());
            ASSERT_EQ(describe(kept), describe(fresh))
                << "seed " << seed << ", step " << step << ": " << changes;
            for (const char *typed : Searches)
                ASSERT_EQ(found(kept, typed),
                          plainFind(files.categoryBytes(), files.itemBytes(), typed))
                    << "seed " << seed << ", step " << step << ", " << typed << ": " << changes;
        }
    }
}

// The 93 item bytes hold one whole record and 33 bytes of a second, so only Milk is indexed.
TEST(ItemIndexUpdate, APartialLastRecordIsLeftOutAndTheSameFilesChangeNothing) {
    const std::string categories = text::fixed30("Dairy");
    const std::string items =
        text::fixed30("Dairy") + text::fixed30("Milk") + text::fixed30("Dairy") + "Cre";
    catalogue::ItemIndex index;
    index.build(categories, items);
    ASSERT_EQ(index.size(), 1u);
    // The partial category tail and the trimmed items leave the same whole records as before, so
    // this rebuild must leave the index exactly as a fresh build leaves it.
    index.build(categories + "Fro", items.substr(0, 60));
    EXPECT_EQ(describe(index), [&] {
        catalogue::ItemIndex fresh;
        fresh.build(categories, items.substr(0, 60));
        return describe(fresh);
    }());
}

} // namespace
