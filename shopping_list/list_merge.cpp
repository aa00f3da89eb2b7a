#include "shopping_list/list_merge.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace shopping_list {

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
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

namespace {

// The entries of the three lists by identity: the trimmed text and which of the equal
// entries it is (the k-th equal entry of one list matches the k-th of another). One hash
// table over the texts of all three, holding views into the lists' own texts.
class Identities {
  public:
    static constexpr int Base = 0, Ours = 1, Theirs = 2;

    explicit Identities(const std::array<const std::vector<ListLine> *, 3> &lists) {
        table_.reserve(lists[Ours]->size() + lists[Theirs]->size());
        for (int l = 0; l < 3; ++l) {
            const auto &lines = *lists[static_cast<std::size_t>(l)];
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

const ListLine *at(const std::vector<ListLine> &lines, int i) {
    return i < 0 ? nullptr : &lines[static_cast<std::size_t>(i)];
}

// The state of one entry on both sides, or nothing when it is to go.
std::optional<bool> mergedTick(const ListLine *base, const ListLine *ours, const ListLine *theirs) {
    if (!base) {
        if (ours && theirs) return ours->ticked || theirs->ticked;
        return (ours ? ours : theirs)->ticked;
    }
    if (ours && theirs) return ours->ticked != base->ticked ? ours->ticked : theirs->ticked;
    const ListLine *kept = ours ? ours : theirs;
    if (kept && kept->ticked != base->ticked) return kept->ticked; // changed beats removed
    return std::nullopt;
}

} // namespace

std::vector<ListLine> mergeLists(const std::vector<ListLine> &base,
                                 const std::vector<ListLine> &ours,
                                 const std::vector<ListLine> &theirs) {
    using I = Identities;
    const Identities id({&base, &ours, &theirs});
    std::vector<ListLine> result;
    result.reserve(ours.size() + theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const auto b = at(base, id.match(I::Ours, i, I::Base));
        if (auto tick = mergedTick(b, &ours[i], at(theirs, id.match(I::Ours, i, I::Theirs))))
            result.push_back({ours[i].text, *tick});
    }
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (id.match(I::Theirs, i, I::Ours) >= 0) continue; // taken with ours
        if (auto tick = mergedTick(at(base, id.match(I::Theirs, i, I::Base)), nullptr, &theirs[i]))
            result.push_back({theirs[i].text, *tick});
    }
    return result;
}

} // namespace shopping_list
