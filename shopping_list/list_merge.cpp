#include "shopping_list/list_merge.h"

#include "platform/files.h"
#include "platform/text.h"

#include <optional>
#include <unordered_map>

namespace shopping_list {

std::vector<ListLine> parseListLines(std::string_view content) {
    auto lines = files::splitLines(content);
    std::vector<ListLine> result;
    result.reserve(lines.size());
    for (auto &line : lines) {
        if (!line.empty() && line[0] == '*')
            result.push_back({line.substr(1), true});
        else
            result.push_back({std::move(line), false});
    }
    return result;
}

std::string formatListLines(const std::vector<ListLine> &lines) {
    std::string out;
    for (const auto &l : lines) {
        auto t = text::trim(l.text);
        if (t.empty()) continue;
        if (l.ticked) out += '*';
        out += t;
        out += "\r\n";
    }
    return out;
}

namespace {

// An entry's identity: its trimmed text and which of the equal entries it is.
struct Key {
    std::string text;
    int occurrence;
    bool operator==(const Key &) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key &k) const {
        return std::hash<std::string>()(k.text) ^ (static_cast<std::size_t>(k.occurrence) * 31);
    }
};
using Index = std::unordered_map<Key, const ListLine *, KeyHash>;

std::vector<Key> keysOf(const std::vector<ListLine> &lines) {
    std::unordered_map<std::string, int> seen;
    std::vector<Key> keys;
    keys.reserve(lines.size());
    for (const auto &l : lines) {
        std::string t(text::trim(l.text));
        const int n = seen[t]++;
        keys.push_back({std::move(t), n});
    }
    return keys;
}

Index indexOf(const std::vector<ListLine> &lines, const std::vector<Key> &keys) {
    Index index;
    index.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) index.emplace(keys[i], &lines[i]);
    return index;
}

const ListLine *find(const Index &index, const Key &key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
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
    const auto baseKeys = keysOf(base), ourKeys = keysOf(ours), theirKeys = keysOf(theirs);
    const Index baseIndex = indexOf(base, baseKeys);
    const Index ourIndex = indexOf(ours, ourKeys);
    const Index theirIndex = indexOf(theirs, theirKeys);

    std::vector<ListLine> result;
    result.reserve(ours.size() + theirs.size());
    auto take = [&](const ListLine &line, const Key &key) {
        const ListLine *b = find(baseIndex, key);
        const ListLine *o = find(ourIndex, key);
        const ListLine *t = find(theirIndex, key);
        if (auto tick = mergedTick(b, o, t)) result.push_back({line.text, *tick});
    };
    for (std::size_t i = 0; i < ours.size(); ++i) take(ours[i], ourKeys[i]);
    for (std::size_t i = 0; i < theirs.size(); ++i)
        if (!ourIndex.count(theirKeys[i])) take(theirs[i], theirKeys[i]);
    return result;
}

} // namespace shopping_list
