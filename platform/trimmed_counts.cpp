#include "platform/trimmed_counts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ui {

namespace {
constexpr std::size_t BlockSize = 64 * 1024;
} // namespace

std::string_view TrimmedCounts::keep(std::string_view text) {
    if (text.empty()) return {}; // a blank entry needs no block, even before the first one
    if (used_ + text.size() > capacity_) {
        capacity_ = std::max(BlockSize, text.size());
        blocks_.push_back(std::make_unique<char[]>(capacity_));
        used_ = 0;
    }
    char *at = blocks_.back().get() + used_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    kept_ += text.size();
    return {at, text.size()};
}

void TrimmedCounts::add(std::string_view trimmed) {
    const auto it = counts_.find(trimmed);
    if (it != counts_.end()) {
        ++it->second;
        return;
    }
    counts_.emplace(keep(trimmed), 1);
}

void TrimmedCounts::remove(std::string_view trimmed) {
    const auto it = counts_.find(trimmed);
    if (it == counts_.end() || --it->second > 0) return;
    dropped_ += it->first.size();
    counts_.erase(it);
    // Texts removed over a long session are given back once they are most of what is kept.
    if (dropped_ > BlockSize && dropped_ * 2 > kept_) {
        std::vector<std::pair<std::string, int>> live(counts_.begin(), counts_.end());
        clear();
        for (auto &[text, count] : live)
            counts_.emplace(keep(text), count);
    }
}

void TrimmedCounts::clear() {
    counts_.clear();
    blocks_.clear();
    used_ = capacity_ = kept_ = dropped_ = 0;
}

} // namespace ui
