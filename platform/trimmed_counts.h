// How many entries of a list have each text, surrounding spaces removed: the hashed
// duplicate test of a list box. The texts are kept in large blocks of their own rather
// than one allocation each, so filling a list of hundreds of thousands stays quick.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {

class TrimmedCounts {
  public:
    void add(std::string_view trimmed);
    void remove(std::string_view trimmed);
    bool contains(std::string_view trimmed) const { return counts_.count(trimmed) != 0; }
    void clear();
    void reserve(std::size_t n) { counts_.reserve(n); }

  private:
    // A copy of `text` that lives as long as the counts (until clear()).
    std::string_view keep(std::string_view text);

    std::unordered_map<std::string_view, int> counts_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0, capacity_ = 0; // of the last block
    std::size_t kept_ = 0, dropped_ = 0;  // bytes kept, and of those bytes no longer counted
};

} // namespace ui
