// How many entries of a list have each text, surrounding spaces removed: the hashed
// duplicate test of a list box. One flat table of slots, probed in line, over a dense
// array of the distinct texts; the texts are kept in large blocks of their own rather than
// one allocation each. Filling it with hundreds of thousands of texts allocates almost
// nothing per text and touches about one cache line of the table for each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {

class TrimmedCounts {
  public:
    void add(std::string_view trimmed) { add(trimmed, hashOf(trimmed)); }
    // The same with the text's hash worked out already, as hashOf gives it.
    void add(std::string_view trimmed, std::uint32_t hash);
    static std::uint32_t hashOf(std::string_view text);
    // Asks the processor to fetch the part of the table where a text of this hash goes,
    // ahead of adding it: a fill of many texts overlaps those waits.
    void prefetch(std::uint32_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
    void remove(std::string_view trimmed);
    bool contains(std::string_view trimmed) const;
    std::size_t count(std::string_view trimmed) const;
    void clear();
    // Room for `n` distinct texts of `bytes` in all without growing the table again or
    // asking for more than one block of memory for their texts.
    void reserve(std::size_t n, std::size_t bytes = 0);

  private:
    struct Text {
        const char *data;
        std::uint32_t size;
        std::uint32_t count;
        std::string_view view() const { return {data, size}; }
    };
    static constexpr std::uint64_t Empty = 0;

    // The slot that holds `text`, or the empty slot where it would go.
    std::size_t find(std::string_view text, std::uint32_t hash) const;
    void growTo(std::size_t slots);
    // Makes the table hold `texts_[index]` again after the text moved to `index`.
    void repoint(std::size_t from, std::size_t index);
    // A copy of `text` that lives as long as the counts (until clear()).
    std::string_view keep(std::string_view text);
    // Copies the texts still counted into fresh blocks and gives the old ones back.
    void compact();

    // Each slot is 0 (empty) or the text's hash in the high half and its index in texts_
    // plus one in the low half. At most half the slots are taken.
    std::vector<std::uint64_t> slots_;
    std::vector<Text> texts_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0, capacity_ = 0; // of the last block
    std::size_t kept_ = 0, dropped_ = 0;  // bytes kept, and of those bytes no longer counted
};

} // namespace ui
