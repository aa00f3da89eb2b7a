// Building the find box's index, and bringing it up to date after a change of the
// catalogue files without building it again.
#include "catalogue/item_index.h"

#include "catalogue/records.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>

namespace catalogue {

namespace {

constexpr std::size_t CategoryLength = CategoryRecordLength;
constexpr std::size_t RecordLength = ItemRecordLength;

std::string_view recordAt(std::string_view records, std::uint32_t number) {
    return records.substr(std::size_t{number} * RecordLength, RecordLength);
}

// The entries' order: the item's name as the sorted lists compare it, then the
// category's, then the stored bytes (item, then category).
int compareRecords(std::string_view a, std::string_view b) {
    if (int c = text::compareNoCase(text::trim(itemOf(a)), text::trim(itemOf(b)))) return c;
    if (int c = text::compareNoCase(text::trim(categoryOf(a)), text::trim(categoryOf(b)))) return c;
    if (int c = std::memcmp(itemOf(a).data(), itemOf(b).data(), 30)) return c;
    return std::memcmp(categoryOf(a).data(), categoryOf(b).data(), 30);
}

// A record and its number; equal records by their numbers.
struct Place {
    std::string_view record;
    std::uint32_t number;
};

bool operator<(const Place &a, const Place &b) {
    const int c = compareRecords(a.record, b.record);
    return c != 0 ? c < 0 : a.number < b.number;
}

// The sort weights of the item's name, laid in four integers, the first byte the highest,
// padded with zeros: a smaller key means an earlier record, so a sort settles nearly
// every comparison with a few integer comparisons. Equal keys leave it to the records.
// The weights also fold to the name's folded form, so the entries are written from the
// keys without reading the records again.
struct Keyed {
    std::array<std::uint64_t, 4> key;
    std::uint32_t number;
    std::uint8_t length; // of the name
};

// A stored field without the spaces around it (text::trim, for the many fields of a build).
std::string_view trimmedField(std::string_view field) {
    std::size_t begin = 0, end = field.size();
    while (end > 0 && field[end - 1] == ' ')
        --end;
    while (begin < end && field[begin] == ' ')
        ++begin;
    return field.substr(begin, end - begin);
}

Keyed keyed(std::string_view records, std::uint32_t number) {
    const auto &weights = text::sortWeights();
    const auto name = trimmedField(itemOf(recordAt(records, number)));
    unsigned char bytes[32] = {};
    for (std::size_t i = 0; i < name.size(); ++i)
        bytes[i] = weights[static_cast<unsigned char>(name[i])];
    Keyed k{{}, number, static_cast<std::uint8_t>(name.size())};
    for (std::size_t w = 0; w < k.key.size(); ++w) {
        std::uint64_t word;
        std::memcpy(&word, bytes + 8 * w, sizeof word);
        k.key[w] = std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    }
    return k;
}

// The name's sort weights, as sortKey gives them.
std::string_view weightsOf(const Keyed &k, char (&bytes)[32]) {
    for (std::size_t w = 0; w < k.key.size(); ++w) {
        const std::uint64_t word =
            std::endian::native == std::endian::little ? __builtin_bswap64(k.key[w]) : k.key[w];
        std::memcpy(bytes + 8 * w, &word, sizeof word);
    }
    return {bytes, k.length};
}

bool keyedLess(std::string_view records, const Keyed &a, const Keyed &b) {
    for (std::size_t w = 0; w < a.key.size(); ++w)
        if (a.key[w] != b.key[w]) return a.key[w] < b.key[w];
    return Place{recordAt(records, a.number), a.number} <
           Place{recordAt(records, b.number), b.number};
}

// Sorts keys whose first `depth` key bytes are all the same: by the byte at `depth` into
// 256 parts (the bytes counted, then each key moved once to its part), each part then
// sorted by the next byte; a part of a few keys by comparisons. No key is compared with
// another more than a few times, and runs of names that begin alike cost one count a
// byte they share.
template <class Less>
void radixSort(Keyed *keys, Keyed *spare, std::size_t n, std::size_t depth, const Less &less) {
    const auto byteAt = [](const Keyed &k, std::size_t at) {
        return static_cast<std::size_t>(k.key[at / 8] >> (56 - 8 * (at % 8)) & 0xFF);
    };
    for (;; ++depth) {
        if (n <= 64 || depth == sizeof(Keyed::key)) {
            std::sort(keys, keys + n, less);
            return;
        }
        std::array<std::size_t, 257> starts{};
        for (std::size_t i = 0; i < n; ++i)
            ++starts[byteAt(keys[i], depth) + 1];
        if (std::find(starts.begin() + 1, starts.end(), n) != starts.end()) continue;
        for (std::size_t b = 0; b < 256; ++b)
            starts[b + 1] += starts[b];
        std::array<std::size_t, 256> next;
        std::copy(starts.begin(), starts.end() - 1, next.begin());
        for (std::size_t i = 0; i < n; ++i)
            spare[next[byteAt(keys[i], depth)]++] = keys[i];
        std::copy(spare, spare + n, keys);
        for (std::size_t b = 0; b < 256; ++b)
            if (starts[b + 1] - starts[b] > 1)
                radixSort(keys + starts[b], spare + starts[b], starts[b + 1] - starts[b], depth + 1,
                          less);
        return;
    }
}

// Keys in the entries' order.
void sortKeys(std::string_view records, std::vector<Keyed> &keys) {
    std::vector<Keyed> spare(keys.size());
    radixSort(keys.data(), spare.data(), keys.size(), 0,
              [records](const Keyed &a, const Keyed &b) { return keyedLess(records, a, b); });
}

// The category records that items may name: the offsets of the distinct ones in `bytes`,
// in byte order, and a hash table of them for the test of every item record.
class CategorySet {
  public:
    CategorySet() = default;
    explicit CategorySet(std::string_view bytes) : bytes_(bytes) {
        offsets_.resize(bytes.size() / CategoryLength);
        for (std::size_t i = 0; i < offsets_.size(); ++i)
            offsets_[i] = static_cast<std::uint32_t>(i * CategoryLength);
        std::sort(offsets_.begin(), offsets_.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return at(a) < at(b); });
        offsets_.erase(
            std::unique(offsets_.begin(), offsets_.end(),
                        [this](std::uint32_t a, std::uint32_t b) { return at(a) == at(b); }),
            offsets_.end());
        fillTable();
    }
    CategorySet(std::string_view bytes, std::vector<std::uint32_t> offsets)
        : bytes_(bytes), offsets_(std::move(offsets)) {
        fillTable();
    }

    bool holds(std::string_view category) const {
        for (std::size_t i = slotOf(category);; i = (i + 1) & mask_) {
            if (!slots_[i]) return false;
            if (at(slots_[i] - 1) == category) return true;
        }
    }
    std::string_view at(std::uint32_t offset) const {
        return bytes_.substr(offset, CategoryLength);
    }
    const std::vector<std::uint32_t> &offsets() const { return offsets_; }
    std::vector<std::uint32_t> takeOffsets() { return std::move(offsets_); }

  private:
    std::size_t slotOf(std::string_view category) const {
        return std::hash<std::string_view>{}(category)&mask_;
    }
    // Open addressing, at most half full: each slot holds an offset + 1, or 0 when free.
    void fillTable() {
        std::size_t size = 16;
        while (size < offsets_.size() * 2)
            size *= 2;
        mask_ = size - 1;
        slots_.assign(size, 0);
        for (const auto offset : offsets_) {
            std::size_t i = slotOf(at(offset));
            while (slots_[i])
                i = (i + 1) & mask_;
            slots_[i] = offset + 1;
        }
    }

    std::string_view bytes_;
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

// A few category records, tested against many item records: the first eight bytes
// settle nearly every test.
class FewCategories {
  public:
    void add(std::string_view category) {
        names_.push_back(category);
        heads_.push_back(head(category));
    }
    bool empty() const { return names_.empty(); }
    std::size_t size() const { return names_.size(); }
    bool holds(std::string_view category) const {
        const std::uint64_t h = head(category);
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (heads_[i] == h && names_[i] == category) return true;
        return false;
    }

  private:
    static std::uint64_t head(std::string_view category) {
        std::uint64_t h;
        std::memcpy(&h, category.data(), sizeof h);
        return h;
    }
    std::vector<std::string_view> names_;
    std::vector<std::uint64_t> heads_;
};

// Whether each record's category is shown, asked of `shown` once for a run of records of
// one category.
template <class Set> class CategoryTest {
  public:
    explicit CategoryTest(const Set &set) : set_(set) {}
    bool operator()(std::string_view record) {
        const auto category = categoryOf(record);
        if (category != last_) {
            last_ = category;
            lastHeld_ = set_.holds(category);
        }
        return lastHeld_;
    }

  private:
    const Set &set_;
    std::string_view last_;
    bool lastHeld_ = false;
};

// The number of whole records two record files begin with in common.
std::size_t commonStart(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Compared in blocks: memcmp runs at memory speed where the files agree.
    constexpr std::size_t Block = RecordLength * 1024;
    std::size_t at = 0;
    while (at + Block <= n && std::memcmp(a.data() + at, b.data() + at, Block) == 0)
        at += Block;
    while (at + RecordLength <= n && std::memcmp(a.data() + at, b.data() + at, RecordLength) == 0)
        at += RecordLength;
    return at / RecordLength;
}

// The number of whole records two record files end with in common, at most `most`.
std::size_t commonEnd(std::string_view a, std::string_view b, std::size_t most) {
    constexpr std::size_t BlockRecords = 1024;
    std::size_t n = 0;
    const auto same = [&](std::size_t records) {
        const std::size_t length = records * RecordLength;
        return std::memcmp(a.data() + a.size() - (n * RecordLength) - length,
                           b.data() + b.size() - (n * RecordLength) - length, length) == 0;
    };
    while (n + BlockRecords <= most && same(BlockRecords))
        n += BlockRecords;
    while (n < most && same(1))
        ++n;
    return n;
}

// Aligns the records that differ, between `same` and the ends before and now, records
// before [same, endBefore) against records now [same, endNow): the same number of them
// compared in place; fewer now, the records now found in order among those before (the
// others taken away); more now, the other way round; otherwise all replaced. False when
// more than `most` records are taken away or put in.
bool alignMiddle(std::string_view before, std::string_view now, std::size_t same,
                 std::size_t endBefore, std::size_t endNow, std::size_t most,
                 std::vector<std::uint32_t> &takenAway, std::vector<std::uint32_t> &putIn) {
    const auto at = [](std::string_view records, std::size_t n) {
        return recordAt(records, static_cast<std::uint32_t>(n));
    };
    if (endBefore - same == endNow - same) {
        for (std::size_t n = same; n < endBefore; ++n)
            if (at(before, n) != at(now, n)) {
                takenAway.push_back(static_cast<std::uint32_t>(n));
                putIn.push_back(static_cast<std::uint32_t>(n));
                if (takenAway.size() * 2 > most) return false;
            }
        return true;
    }
    // The longer side's records, skipped until each of the shorter side's is found.
    const bool fewerNow = endNow - same < endBefore - same;
    const std::string_view longer = fewerNow ? before : now, shorter = fewerNow ? now : before;
    const std::size_t longerEnd = fewerNow ? endBefore : endNow;
    const std::size_t shorterEnd = fewerNow ? endNow : endBefore;
    auto &skipped = fewerNow ? takenAway : putIn;
    std::size_t j = same;
    for (std::size_t i = same; i < longerEnd && skipped.size() <= most; ++i) {
        if (j < shorterEnd && at(longer, i) == at(shorter, j))
            ++j;
        else
            skipped.push_back(static_cast<std::uint32_t>(i));
    }
    if (j == shorterEnd && skipped.size() <= most) return true;
    takenAway.clear();
    putIn.clear();
    if ((endBefore - same) + (endNow - same) > most) return false;
    for (std::size_t n = same; n < endBefore; ++n)
        takenAway.push_back(static_cast<std::uint32_t>(n));
    for (std::size_t n = same; n < endNow; ++n)
        putIn.push_back(static_cast<std::uint32_t>(n));
    return true;
}

} // namespace

// Writes the entries of a new index in order: a record the same as the entry before it
// is a repeat, without a name.
class ItemIndexWriter {
  public:
    ItemIndexWriter(std::string_view records, std::size_t entries, std::size_t foldedBytes)
        : records_(records) {
        entries_.reserve(entries);
        starts_.reserve(entries + 1);
        starts_.push_back(0);
        folded_.reserve(foldedBytes);
    }

    void add(const Keyed &k) {
        // Records the same have the same key: only then are the records read.
        if (!entries_.empty() && k.key == last_.key &&
            recordAt(records_, k.number) == recordAt(records_, last_.number)) {
            entries_.push_back(k.number | ItemIndex::Repeat);
        } else {
            entries_.push_back(k.number);
            char weights[32];
            text::appendFoldedForSearch(folded_, weightsOf(k, weights));
        }
        starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
        last_ = k;
    }
    void add(std::uint32_t number) { add(keyed(records_, number)); }

    // Entries [from, to) of the index before, in their order, their records renumbered
    // by `renumber`. Only the first can change whether it repeats the entry before it;
    // the others keep theirs and their folded names, copied in one piece.
    template <class Renumber>
    void addKept(const ItemIndex &before, std::size_t from, std::size_t to,
                 const Renumber &renumber) {
        if (from >= to) return;
        add(renumber(before.entries_[from] & ~ItemIndex::Repeat));
        if (++from == to) return;
        const std::uint32_t base = static_cast<std::uint32_t>(folded_.size());
        const std::uint32_t first = before.starts_[from];
        folded_.append(before.folded_, first, before.starts_[to] - first);
        for (std::size_t k = from; k < to; ++k) {
            const std::uint32_t word = before.entries_[k];
            entries_.push_back(renumber(word & ~ItemIndex::Repeat) | (word & ItemIndex::Repeat));
            starts_.push_back(base + (before.starts_[k + 1] - first));
        }
        last_ = keyed(records_, entries_.back() & ~ItemIndex::Repeat);
    }

    void finish(ItemIndex &index) {
        index.distinct_ = static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(),
                          [](std::uint32_t w) { return !(w & ItemIndex::Repeat); }));
        index.entries_ = std::move(entries_);
        index.starts_ = std::move(starts_);
        index.folded_ = std::move(folded_);
    }

  private:
    std::string_view records_;
    Keyed last_{}; // of the last entry written
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> starts_;
    std::string folded_;
};

struct ItemIndexBuilder {
    static void buildAll(ItemIndex &index, std::string &categories, std::string &records);
    static bool update(ItemIndex &index, std::string &categories, std::string &records);
};

void ItemIndex::build(std::string categoryRecords, std::string itemRecords) {
    categoryRecords.resize(categoryRecords.size() / CategoryLength * CategoryLength);
    itemRecords.resize(itemRecords.size() / RecordLength * RecordLength);
    if (!ItemIndexBuilder::update(*this, categoryRecords, itemRecords))
        ItemIndexBuilder::buildAll(*this, categoryRecords, itemRecords);
}

void ItemIndexBuilder::buildAll(ItemIndex &index, std::string &categories, std::string &records) {
    CategorySet shown(categories);
    CategoryTest isShown(shown);
    std::vector<Keyed> keys;
    keys.reserve(records.size() / RecordLength);
    for (std::uint32_t n = 0; n < records.size() / RecordLength; ++n)
        if (isShown(recordAt(records, n))) keys.push_back(keyed(records, n));
    sortKeys(records, keys);
    ItemIndexWriter out(records, keys.size(), keys.size() * 16);
    for (const auto &k : keys)
        out.add(k);
    out.finish(index);
    index.shownCategories_ = shown.takeOffsets();
    index.categories_ = std::move(categories);
    index.records_ = std::move(records);
}

// The new records are compared with the held ones: the records they begin and end with in
// common are kept; between those, the records are aligned (see alignMiddle), and those
// taken away or put in change their entries only. A category record added or removed
// shows or hides the records that name it. Declines (returns false, having changed
// nothing) when so much changed that building again is as quick.
bool ItemIndexBuilder::update(ItemIndex &index, std::string &categories, std::string &records) {
    constexpr std::size_t MostCategoryChanges = 16;
    const std::string_view before = index.records_, now = records;
    const std::size_t countBefore = before.size() / RecordLength;
    const std::size_t countNow = now.size() / RecordLength;
    const std::size_t most = std::max<std::size_t>(64, countBefore / 4);

    const CategorySet shownBefore(index.categories_, index.shownCategories_);
    CategorySet shownNow;
    FewCategories cameIn, wentOut;
    const bool categoriesChanged = categories != index.categories_;
    if (categoriesChanged) {
        shownNow = CategorySet(categories);
        const auto &a = shownBefore.offsets();
        const auto &b = shownNow.offsets();
        std::size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            if (j == b.size() || (i < a.size() && shownBefore.at(a[i]) < shownNow.at(b[j]))) {
                wentOut.add(shownBefore.at(a[i++]));
            } else if (i == a.size() || shownNow.at(b[j]) < shownBefore.at(a[i])) {
                cameIn.add(shownNow.at(b[j++]));
            } else {
                ++i, ++j;
            }
            if (cameIn.size() + wentOut.size() > MostCategoryChanges) return false;
        }
    } else {
        shownNow = CategorySet(categories, index.shownCategories_);
    }

    // The records between `same` and the common end differ. Aligned in order, the records
    // before and now leave some of the records before taken away (by their numbers then)
    // and some put in (by their numbers now); the others are kept.
    const std::size_t same = commonStart(before, now);
    const std::size_t tail = commonEnd(before, now, std::min(countBefore, countNow) - same);
    const std::size_t endBefore = countBefore - tail, endNow = countNow - tail;
    if (!categoriesChanged && same == countBefore && countBefore == countNow) return true;
    std::vector<std::uint32_t> takenAway, putIn;
    if (!alignMiddle(before, now, same, endBefore, endNow, most, takenAway, putIn)) return false;

    // Each record's number now, a record taken away given the number of the next one kept,
    // so that the entries stay in order with it. Only those between the common start and
    // end are looked up.
    std::vector<std::uint32_t> middleNow(endBefore - same);
    {
        auto m = static_cast<std::uint32_t>(same);
        std::size_t t = 0, p = 0;
        for (std::size_t n = same; n < endBefore; ++n) {
            while (p < putIn.size() && putIn[p] == m)
                ++m, ++p;
            if (t < takenAway.size() && takenAway[t] == n) {
                middleNow[n - same] = m;
                ++t;
            } else {
                middleNow[n - same] = m++;
            }
        }
    }
    const auto renumber = [&](std::uint32_t n) -> std::uint32_t {
        if (n < same) return n;
        if (n >= endBefore) return static_cast<std::uint32_t>(n - endBefore + endNow);
        return middleNow[n - same];
    };

    std::vector<std::uint32_t> gone, came; // numbers before / now
    {
        CategoryTest wasShown(shownBefore), isShown(shownNow);
        for (const auto n : takenAway)
            if (wasShown(recordAt(before, n))) gone.push_back(n);
        for (const auto n : putIn)
            if (isShown(recordAt(now, n))) came.push_back(n);
    }
    if (!cameIn.empty() || !wentOut.empty()) {
        CategoryTest wentOutTest(wentOut), cameInTest(cameIn);
        std::size_t t = 0;
        for (std::uint32_t n = 0; n < countBefore; ++n) {
            if (t < takenAway.size() && takenAway[t] == n) {
                ++t;
                continue;
            }
            const auto record = recordAt(before, n);
            if (wentOutTest(record))
                gone.push_back(n);
            else if (cameInTest(record))
                came.push_back(renumber(n));
            if (gone.size() + came.size() > most) return false;
        }
    }

    // The entries of the records taken away, found by their place in the order.
    const auto placeBefore = [&](std::uint32_t word) {
        const std::uint32_t n = word & ~ItemIndex::Repeat;
        return Place{recordAt(before, n), n};
    };
    std::vector<std::size_t> goneAt;
    goneAt.reserve(gone.size());
    for (const auto n : gone) {
        const Place place{recordAt(before, n), n};
        const auto at = std::lower_bound(
            index.entries_.begin(), index.entries_.end(), place,
            [&](std::uint32_t word, const Place &p) { return placeBefore(word) < p; });
        if (at == index.entries_.end() || (*at & ~ItemIndex::Repeat) != n) return false;
        goneAt.push_back(static_cast<std::size_t>(at - index.entries_.begin()));
    }
    std::sort(goneAt.begin(), goneAt.end());

    // The records put in, in order, each before the first kept entry after it.
    std::vector<Keyed> cameKeys(came.size());
    for (std::size_t i = 0; i < came.size(); ++i)
        cameKeys[i] = keyed(now, came[i]);
    sortKeys(now, cameKeys);
    const auto placeNow = [&](std::uint32_t word) {
        const std::uint32_t n = word & ~ItemIndex::Repeat;
        return Place{recordAt(before, n), renumber(n)};
    };
    ItemIndexWriter out(now, index.entries_.size() - goneAt.size() + came.size(),
                        index.folded_.size() + came.size() * 16);
    std::size_t from = 0, nextGone = 0;
    const auto keep = [&](std::size_t to) {
        for (; nextGone < goneAt.size() && goneAt[nextGone] < to; ++nextGone) {
            out.addKept(index, from, goneAt[nextGone], renumber);
            from = goneAt[nextGone] + 1;
        }
        out.addKept(index, from, to, renumber);
        from = std::max(from, to);
    };
    for (const auto &k : cameKeys) {
        const Place place{recordAt(now, k.number), k.number};
        const auto at = std::lower_bound(
            index.entries_.begin() + static_cast<std::ptrdiff_t>(from), index.entries_.end(), place,
            [&](std::uint32_t word, const Place &p) { return placeNow(word) < p; });
        keep(static_cast<std::size_t>(at - index.entries_.begin()));
        out.add(k);
    }
    keep(index.entries_.size());

    out.finish(index);
    if (categoriesChanged) {
        index.shownCategories_ = shownNow.takeOffsets();
        index.categories_ = std::move(categories);
    }
    index.records_ = std::move(records);
    return true;
}

} // namespace catalogue
