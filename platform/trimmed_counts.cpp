/*
 * Counts texts by open addressing with linear probing over a power-of-two table of 64-bit slots,
 * each naming an entry of the dense texts_ array by index. add grows the table first, then finds
 * the text or the empty slot it goes in. remove closes the gap by shifting later slots back rather
 * than leaving markers, then moves the last text into the freed entry. keep copies text bytes into
 * bump-allocated blocks, and compact rebuilds those blocks once removed texts waste enough of
 * them.
 */
#include "platform/trimmed_counts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace ui {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::size_t MinSlots = 16;

std::uint32_t hashPart(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot >> 32);
}
// Indices are stored plus one so that the all-zero slot can mean empty.
std::size_t indexPart(std::uint64_t slot) {
    return static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 1;
}
std::uint64_t slotFor(std::uint32_t hash, std::size_t index) {
    return (std::uint64_t{hash} << 32) | static_cast<std::uint64_t>(index + 1);
}

} // namespace

std::uint32_t TrimmedCounts::hashOf(std::string_view text) {
    const std::uint64_t h = std::hash<std::string_view>{}(text);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::size_t TrimmedCounts::find(std::string_view text, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    // Ends only because at most half the slots are taken, so an empty slot is always reached; the
    // stored hash is compared first, so most mismatches never touch the text.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == Empty) return at;
        if (hashPart(slot) == hash && texts_[indexPart(slot)].view() == text) return at;
    }
}

bool TrimmedCounts::contains(std::string_view trimmed) const {
    return count(trimmed) > 0;
}

std::size_t TrimmedCounts::count(std::string_view trimmed) const {
    if (texts_.empty()) return 0;
    const std::uint64_t slot = slots_[find(trimmed, hashOf(trimmed))];
    return slot == Empty ? 0 : texts_[indexPart(slot)].count;
}

void TrimmedCounts::growTo(std::size_t slots) {
    // Sizes are powers of two, at least 16, so hash & mask picks a slot, and the table never
    // shrinks: growTo(18) gives 32 slots.
    slots = std::bit_ceil(std::max(slots, MinSlots));
    if (slots <= slots_.size()) return;
    std::vector<std::uint64_t> old(slots, Empty);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == Empty) continue;
        std::size_t at = hashPart(slot) & mask;
        while (slots_[at] != Empty)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void TrimmedCounts::reserve(std::size_t n, std::size_t bytes) {
    texts_.reserve(n);
    // A fresh block is opened only when the bytes don't fit the rest of the last block; that rest
    // is then left unused.
    if (bytes > capacity_ - used_) {
        capacity_ = std::max(BlockSize, bytes);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
        used_ = 0;
    }
    growTo(2 * n);
}

void TrimmedCounts::add(std::string_view trimmed, std::uint32_t hash) {
    // The table grows before find because growing moves slots: with 16 slots and 8 texts, the next
    // add needs 18 and goes to 32, even if the text is a duplicate.
    if (2 * (texts_.size() + 1) > slots_.size()) growTo(2 * (texts_.size() + 1));
    const std::size_t at = find(trimmed, hash);
    if (slots_[at] != Empty) {
        ++texts_[indexPart(slots_[at])].count;
        return;
    }
    const std::string_view kept = keep(trimmed);
    texts_.push_back({kept.data(), static_cast<std::uint32_t>(kept.size()), 1});
    slots_[at] = slotFor(hash, texts_.size() - 1);
}

void TrimmedCounts::repoint(std::size_t from, std::size_t index) {
    const std::uint32_t hash = hashOf(texts_[index].view());
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at] != slotFor(hash, from))
        at = (at + 1) & mask;
    slots_[at] = slotFor(hash, index);
}

void TrimmedCounts::remove(std::string_view trimmed) {
    if (texts_.empty()) return;
    std::size_t at = find(trimmed, hashOf(trimmed));
    if (slots_[at] == Empty) return;
    const std::size_t index = indexPart(slots_[at]);
    if (--texts_[index].count > 0) return;
    dropped_ += texts_[index].size;

    // The slot is emptied, and the slots after it in the same run that would no longer
    // be found past the gap move back into it.
    const std::size_t mask = slots_.size() - 1;
    slots_[at] = Empty;
    for (std::size_t next = (at + 1) & mask; slots_[next] != Empty; next = (next + 1) & mask) {
        const std::size_t home = hashPart(slots_[next]) & mask;
        // The entry at `next` may fill the gap when its home is not in (at, next].
        const bool homeInRange =
            at <= next ? (at < home && home <= next) : (at < home || home <= next);
        if (homeInRange) continue;
        slots_[at] = slots_[next];
        slots_[next] = Empty;
        at = next;
    }
    // The last text takes the place of the removed one, so the texts stay dense.
    const std::size_t last = texts_.size() - 1;
    if (index != last) {
        texts_[index] = texts_[last];
        // repoint searches by slot value, so the shifting above does not hide the last text's
        // slot.
        repoint(last, index);
    }
    texts_.pop_back();

    // Texts removed over a long session are given back once they are most of what is kept.
    if (dropped_ > BlockSize && dropped_ * 2 > kept_) compact();
}

std::string_view TrimmedCounts::keep(std::string_view text) {
    if (text.empty()) return {}; // a blank entry needs no block, even before the first one
    if (used_ + text.size() > capacity_) {
        // A text longer than a block gets a block of exactly its size, and the rest of the
        // previous block is abandoned.
        capacity_ = std::max(BlockSize, text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
        used_ = 0;
    }
    char *at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    kept_ += text.size();
    return {at, text.size()};
}

void TrimmedCounts::compact() {
    // The old blocks stay alive in `old` until the loop has copied every text out of them.
    std::vector<std::unique_ptr<char[]>> old;
    old.swap(blocks_);
    used_ = capacity_ = kept_ = dropped_ = 0;
    for (auto &t : texts_)
        t.data = keep(t.view()).data();
}

void TrimmedCounts::clear() {
    slots_.clear();
    texts_.clear();
    blocks_.clear();
    used_ = capacity_ = kept_ = dropped_ = 0;
}

} // namespace ui
