#include "shopping_list/list_merge.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace shopping_list {

bool sameEntry(const LineView &a, const LineView &b) {
    return a.ticked == b.ticked && (a.text == b.text || text::trim(a.text) == text::trim(b.text));
}

std::vector<LineView> lineViews(std::string_view content) {
    std::vector<LineView> result;
    result.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    forEachListLine(content, [&result](std::string_view text, bool ticked) {
        result.push_back({text, ticked});
    });
    return result;
}

std::vector<LineView> lineViews(const std::vector<ListLine> &lines) {
    std::vector<LineView> result;
    result.reserve(lines.size());
    for (const auto &l : lines)
        result.push_back({l.text, l.ticked});
    return result;
}

std::vector<ListLine> parseListLines(std::string_view content) {
    std::vector<ListLine> result;
    result.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    forEachListLine(content, [&result](std::string_view text, bool ticked) {
        result.push_back({std::string(text), ticked});
    });
    return result;
}

void appendListLine(std::string &out, std::string_view text, bool ticked) {
    const auto t = text::trim(text);
    if (t.empty()) return;
    if (ticked) out += '*';
    out += t;
    out += "\r\n";
}

std::string formatListLines(const std::vector<ListLine> &lines) {
    std::string out;
    std::size_t size = 0;
    for (const auto &l : lines)
        size += l.text.size() + 3;
    out.reserve(size);
    for (const auto &l : lines)
        appendListLine(out, l.text, l.ticked);
    return out;
}

bool readsBack(std::string_view text, bool ticked) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    if (!ticked && text.front() == '*') return false;
    return !std::memchr(text.data(), '\r', text.size()) &&
           !std::memchr(text.data(), '\n', text.size());
}

namespace {

// The entries of the three lists by identity: the trimmed text and which of the equal
// entries it is (the k-th equal entry of one list matches the k-th of another). One hash
// table over the texts of all three, holding views into the lists' own texts.
class Identities {
  public:
    static constexpr int Base = 0, Ours = 1, Theirs = 2;

    explicit Identities(const std::array<std::span<const LineView>, 3> &lists) {
        table_.reserve(lists[Ours].size() + lists[Theirs].size());
        for (int l = 0; l < 3; ++l) {
            const auto &lines = lists[static_cast<std::size_t>(l)];
            auto &entries = entries_[static_cast<std::size_t>(l)];
            auto &next = next_[static_cast<std::size_t>(l)];
            entries.reserve(lines.size());
            next.assign(lines.size(), -1);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                Slot &slot = table_[text::trim(lines[i].text)];
                const int at = static_cast<int>(i);
                if (slot.first[l] < 0)
                    slot.first[l] = at;
                else
                    next[static_cast<std::size_t>(slot.last[l])] = at;
                slot.last[l] = at;
                entries.push_back({&slot, slot.count[l]++});
            }
        }
    }
    // The index in list `to` of the entry that matches entry i of list `from`; -1 for none.
    int match(int from, std::size_t i, int to) const {
        const Entry &e = entries_[static_cast<std::size_t>(from)][i];
        int at = e.slot->first[to];
        for (int k = e.occurrence; k > 0 && at >= 0; --k)
            at = next_[static_cast<std::size_t>(to)][static_cast<std::size_t>(at)];
        return at;
    }

  private:
    struct Slot {
        int first[3] = {-1, -1, -1};
        int last[3] = {-1, -1, -1};
        int count[3] = {0, 0, 0};
    };
    struct Entry {
        const Slot *slot;
        int occurrence;
    };
    std::unordered_map<std::string_view, Slot> table_;
    std::array<std::vector<Entry>, 3> entries_;
    std::array<std::vector<int>, 3> next_; // the next entry with the same text, -1 after the last
};

const LineView *at(std::span<const LineView> lines, int i) {
    return i < 0 ? nullptr : &lines[static_cast<std::size_t>(i)];
}

// The state of one entry on both sides, or nothing when it is to go.
std::optional<bool> mergedTick(const LineView *base, const LineView *ours, const LineView *theirs) {
    if (!base) {
        if (ours && theirs) return ours->ticked || theirs->ticked;
        return (ours ? ours : theirs)->ticked;
    }
    if (ours && theirs) return ours->ticked != base->ticked ? ours->ticked : theirs->ticked;
    const LineView *kept = ours ? ours : theirs;
    if (kept && kept->ticked != base->ticked) return kept->ticked; // changed beats removed
    return std::nullopt;
}

} // namespace

std::vector<ListLine> mergeLists(const std::vector<ListLine> &base,
                                 const std::vector<ListLine> &ours,
                                 const std::vector<ListLine> &theirs) {
    return mergeLists(lineViews(base), lineViews(ours), lineViews(theirs));
}

std::vector<ListLine> mergeLists(std::span<const LineView> base, std::span<const LineView> ours,
                                 std::span<const LineView> theirs, std::size_t *fromOurs) {
    using I = Identities;
    const Identities id({base, ours, theirs});
    std::vector<ListLine> result;
    result.reserve(ours.size() + theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const auto b = at(base, id.match(I::Ours, i, I::Base));
        if (auto tick = mergedTick(b, &ours[i], at(theirs, id.match(I::Ours, i, I::Theirs))))
            result.push_back({std::string(ours[i].text), *tick});
    }
    if (fromOurs) *fromOurs = result.size();
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (id.match(I::Theirs, i, I::Ours) >= 0) continue; // taken with ours
        if (auto tick = mergedTick(at(base, id.match(I::Theirs, i, I::Base)), nullptr, &theirs[i]))
            result.push_back({std::string(theirs[i].text), *tick});
    }
    return result;
}

std::optional<MergeWindow> mergeWindow(std::span<const LineView> base,
                                       std::span<const LineView> ours,
                                       std::span<const LineView> theirs,
                                       const CountInOurs &countInOurs) {
    const std::size_t shortest = std::min({base.size(), ours.size(), theirs.size()});
    std::size_t first = 0;
    while (first < shortest && sameEntry(base[first], ours[first]) &&
           sameEntry(ours[first], theirs[first]))
        ++first;
    std::size_t last = 0; // how many entries all three end with
    const auto fromEnd = [](std::span<const LineView> l, std::size_t k) -> const LineView & {
        return l[l.size() - 1 - k];
    };
    while (last < shortest - first && sameEntry(fromEnd(base, last), fromEnd(ours, last)) &&
           sameEntry(fromEnd(ours, last), fromEnd(theirs, last)))
        ++last;
    return mergeBetween(first,
                        {base.subspan(first, base.size() - first - last),
                         ours.subspan(first, ours.size() - first - last),
                         theirs.subspan(first, theirs.size() - first - last)},
                        ours.subspan(ours.size() - last), countInOurs);
}

std::optional<MergeWindow> mergeBetween(std::size_t first,
                                        const std::array<std::span<const LineView>, 3> &windows,
                                        std::span<const LineView> after,
                                        const CountInOurs &countInOurs) {
    // Entries the lists begin with shift every later equal entry alike in all three, so
    // they never change a match. The entries they end with do, when the windows hold a
    // different number of entries of their text.
    if (!after.empty()) {
        std::unordered_map<std::string_view, std::array<std::size_t, 3>> counts;
        for (std::size_t l = 0; l < 3; ++l)
            for (const auto &line : windows[l])
                ++counts[text::trim(line.text)][l];
        std::unordered_set<std::string_view> uneven;
        for (const auto &[text, n] : counts) {
            if (n[0] == n[1] && n[1] == n[2]) continue;
            if (countInOurs) // none outside ours' window: none among the entries at the end
                if (auto inOurs = countInOurs(text); inOurs && *inOurs == n[1]) continue;
            uneven.insert(text);
        }
        if (!uneven.empty())
            for (const auto &line : after)
                if (uneven.count(text::trim(line.text))) return std::nullopt;
    }

    MergeWindow w;
    w.first = first;
    w.oursEnd = first + windows[1].size();
    w.theirsEnd = first + windows[2].size();
    std::size_t fromOurs = 0;
    auto merged = mergeLists(windows[0], windows[1], windows[2], &fromOurs);
    const auto split = merged.begin() + static_cast<std::ptrdiff_t>(fromOurs);
    w.appended.assign(std::make_move_iterator(split), std::make_move_iterator(merged.end()));
    merged.erase(split, merged.end());
    w.inWindow = std::move(merged);
    return w;
}

namespace {

// How many bytes `a` and `b` begin with alike; whole blocks by memcmp first.
std::size_t commonStart(const char *a, const char *b, std::size_t n) {
    constexpr std::size_t Block = 4096;
    std::size_t i = 0;
    while (i + Block <= n && std::memcmp(a + i, b + i, Block) == 0)
        i += Block;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// How many bytes the `n` bytes before `aEnd` and before `bEnd` end with alike.
std::size_t commonEnd(const char *aEnd, const char *bEnd, std::size_t n) {
    constexpr std::size_t Block = 4096;
    std::size_t i = 0;
    while (i + Block <= n && std::memcmp(aEnd - i - Block, bEnd - i - Block, Block) == 0)
        i += Block;
    while (i < n &&
           aEnd[-1 - static_cast<std::ptrdiff_t>(i)] == bEnd[-1 - static_cast<std::ptrdiff_t>(i)])
        ++i;
    return i;
}

} // namespace

DifferingLines differingLines(std::string_view baseBytes, std::span<const LineView> baseLines,
                              std::string_view theirBytes) {
    const char *const base = baseBytes.data();
    const char *const theirs = theirBytes.data();
    const std::size_t baseSize = baseBytes.size(), theirSize = theirBytes.size();
    // Lines are cut alike in both only up to a line feed: after a carriage return, the
    // next byte decides whether the line end is one byte or two.
    const std::size_t same = commonStart(base, theirs, std::min(baseSize, theirSize));
    std::size_t cut = 0;
    if (same > 0)
        if (const auto *lf = static_cast<const char *>(::memrchr(base, '\n', same)))
            cut = static_cast<std::size_t>(lf - base) + 1;
    const std::size_t sameEnd =
        commonEnd(base + baseSize, theirs + theirSize, std::min(baseSize, theirSize) - cut);
    // The lines after the first line feed of the bytes both end with are alike.
    std::size_t baseTo = baseSize;
    if (sameEnd > 0)
        if (const auto *lf =
                static_cast<const char *>(std::memchr(base + baseSize - sameEnd, '\n', sameEnd)))
            baseTo = static_cast<std::size_t>(lf - base) + 1;
    const auto lineStart = [base](const LineView &l) {
        return static_cast<std::size_t>(l.text.data() - base) - (l.ticked ? 1 : 0);
    };
    const auto before = [&](std::size_t at) {
        return static_cast<std::size_t>(
            std::partition_point(baseLines.begin(), baseLines.end(),
                                 [&](const LineView &l) { return lineStart(l) < at; }) -
            baseLines.begin());
    };
    return {before(cut), before(baseTo), cut, theirSize - (baseSize - baseTo)};
}

} // namespace shopping_list
