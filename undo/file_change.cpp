#include "undo/file_change.h"

#include "platform/files.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace undo {

namespace {

struct Unit {
    std::uint32_t offset;
    std::uint32_t length;
};

constexpr std::uint32_t None = UINT32_MAX;

// The units of `bytes`: records of `recordLength` (the last may be short), or lines that
// end after their line feed.
std::vector<Unit> unitsOf(std::string_view bytes, std::size_t recordLength) {
    std::vector<Unit> units;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end;
        if (recordLength > 0) {
            end = std::min(bytes.size(), at + recordLength);
        } else {
            auto lf = bytes.find('\n', at);
            end = lf == std::string_view::npos ? bytes.size() : lf + 1;
        }
        units.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at)});
        at = end;
    }
    return units;
}

constexpr std::size_t Block = 4096;

// The longest common start of both, cut back to a whole number of units.
std::size_t commonPrefix(std::string_view a, std::string_view b, std::size_t recordLength) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t n = 0;
    // Whole blocks first, by memcmp, which runs at the speed of memory.
    while (n + Block <= most && std::memcmp(a.data() + n, b.data() + n, Block) == 0)
        n += Block;
    while (n < most && a[n] == b[n])
        ++n;
    if (recordLength > 0) return n - n % recordLength;
    if (n == a.size() && n == b.size()) return n;
    auto lf = a.substr(0, n).rfind('\n');
    return lf == std::string_view::npos ? 0 : lf + 1;
}

// The longest common end of both after `prefix`, cut to start at a unit's start.
std::size_t commonSuffix(std::string_view a, std::string_view b, std::size_t prefix,
                         std::size_t recordLength) {
    std::size_t n = 0;
    const std::size_t most = std::min(a.size(), b.size()) - prefix;
    while (n + Block <= most && std::memcmp(a.data() + a.size() - n - Block,
                                            b.data() + b.size() - n - Block, Block) == 0)
        n += Block;
    while (n < most && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    if (recordLength > 0) {
        // Records line up from the end only when both middles are whole records.
        if ((a.size() - prefix) % recordLength != 0 || (b.size() - prefix) % recordLength != 0)
            return 0;
        return n - n % recordLength;
    }
    // Starts at a line's start: where the middle ends or just after a line feed.
    if (n == 0 || n == a.size() - prefix || a[a.size() - 1 - n] == '\n') return n;
    auto lf = a.substr(a.size() - n).find('\n');
    return lf == std::string_view::npos ? 0 : n - (lf + 1);
}

// Matches each new unit with an old unit of the same bytes, not matched yet: the one
// after the last matched when it is the same, so runs stay runs, else the first of those
// bytes. Moved and reordered units are matched so too.
void matchByContent(std::string_view oldMiddle, const std::vector<Unit> &oldUnits,
                    std::string_view newMiddle, const std::vector<Unit> &newUnits,
                    std::vector<std::uint32_t> &matchOfOld,
                    std::vector<std::uint32_t> &matchOfNew) {
    auto text = [](std::string_view middle, const Unit &u) {
        return middle.substr(u.offset, u.length);
    };
    // Where each old unit stands by its bytes, in order, to match new units against.
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> where;
    where.reserve(oldUnits.size());
    for (std::uint32_t i = 0; i < oldUnits.size(); ++i)
        where[text(oldMiddle, oldUnits[i])].push_back(i);
    std::unordered_map<std::string_view, std::size_t> nextOf; // first unused of each
    std::fill(matchOfOld.begin(), matchOfOld.end(), None);
    std::fill(matchOfNew.begin(), matchOfNew.end(), None);
    std::uint32_t previous = None;
    for (std::uint32_t j = 0; j < newUnits.size(); ++j) {
        const auto unit = text(newMiddle, newUnits[j]);
        std::uint32_t found = None;
        // The unit after the last one matched, when it is the same: runs stay runs.
        if (previous != None && previous + 1 < oldUnits.size() &&
            matchOfOld[previous + 1] == None && text(oldMiddle, oldUnits[previous + 1]) == unit)
            found = previous + 1;
        if (found == None) {
            auto it = where.find(unit);
            if (it != where.end()) {
                auto &next = nextOf[unit];
                while (next < it->second.size() && matchOfOld[it->second[next]] != None)
                    ++next;
                if (next < it->second.size()) found = it->second[next];
            }
        }
        if (found != None) {
            matchOfOld[found] = j;
            matchOfNew[j] = found;
        }
        previous = found;
    }
}

} // namespace

FileState FileState::read(const std::string &path) {
    FileState s;
    s.exists = files::exists(path);
    if (s.exists) s.bytes = files::readAll(path);
    return s;
}

std::uint64_t FileState::fingerprintOf(bool exists, std::string_view bytes) {
    // Eight independent lanes over 64 bytes at a time, so a catalogue file of many
    // megabytes is fingerprinted at about the speed of memory. Each step of a lane
    // (xor a word, multiply by an odd number) is one-to-one, so one changed word always
    // changes the lane. The rest byte by byte, then presence and length folded in.
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15ull;
    constexpr std::size_t Lanes = 8;
    std::uint64_t lanes[Lanes];
    for (std::size_t i = 0; i < Lanes; ++i)
        lanes[i] = i + 1;
    std::size_t at = 0;
    for (; at + 8 * Lanes <= bytes.size(); at += 8 * Lanes) {
        for (std::size_t i = 0; i < Lanes; ++i) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at + 8 * i, 8);
            lanes[i] = (lanes[i] ^ word) * Odd;
        }
    }
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t c) {
        h ^= c;
        h *= 1099511628211ull;
        h ^= h >> 29;
    };
    for (const auto lane : lanes)
        mix(lane);
    mix(exists ? 1 : 0);
    for (; at < bytes.size(); ++at)
        mix(static_cast<unsigned char>(bytes[at]));
    mix(bytes.size());
    return h;
}

FileChange FileChange::between(std::string path, const FileState &before, const FileState &after,
                               std::size_t recordLength, bool whole) {
    return between(std::move(path), Version{before.exists, before.bytes},
                   Version{after.exists, after.bytes}, recordLength, whole);
}

FileChange FileChange::between(std::string path, Version before, Version after,
                               std::size_t recordLength, bool whole) {
    FileChange c;
    c.whole_ = whole;
    c.path_ = std::move(path);
    auto fingerprint = [](const Version &v) {
        return v.fingerprint ? *v.fingerprint : FileState::fingerprintOf(v.exists, v.bytes);
    };
    c.fingerprintBefore_ = fingerprint(before);
    c.fingerprintAfter_ = fingerprint(after);
    c.before_.exists = before.exists;
    c.after_.exists = after.exists;
    c.before_.size = before.bytes.size();
    c.after_.size = after.bytes.size();
    const std::string_view a = before.bytes, b = after.bytes;
    if (whole) {
        c.before_.kept = a;
        c.after_.kept = b;
        c.before_.pieces.push_back({false, 0, static_cast<std::uint32_t>(a.size())});
        c.after_.pieces.push_back({false, 0, static_cast<std::uint32_t>(b.size())});
        return c;
    }
    c.prefix_ = commonPrefix(a, b, recordLength);
    c.suffix_ = commonSuffix(a, b, c.prefix_, recordLength);
    const std::string_view oldMiddle = a.substr(c.prefix_, a.size() - c.prefix_ - c.suffix_);
    const std::string_view newMiddle = b.substr(c.prefix_, b.size() - c.prefix_ - c.suffix_);
    if (inPlace(c, oldMiddle, newMiddle, recordLength)) return c;
    const auto oldUnits = unitsOf(oldMiddle, recordLength);
    const auto newUnits = unitsOf(newMiddle, recordLength);
    std::vector<std::uint32_t> matchOfOld(oldUnits.size(), None);
    std::vector<std::uint32_t> matchOfNew(newUnits.size(), None);
    matchByContent(oldMiddle, oldUnits, newMiddle, newUnits, matchOfOld, matchOfNew);

    // Each side as runs of the other's bytes and bytes of its own.
    auto describe = [](Side &side, std::string_view middle, const std::vector<Unit> &units,
                       const std::vector<Unit> &otherUnits,
                       const std::vector<std::uint32_t> &match) {
        for (std::size_t k = 0; k < units.size(); ++k) {
            const Unit &u = units[k];
            if (match[k] != None) {
                const Unit &o = otherUnits[match[k]];
                if (!side.pieces.empty() && side.pieces.back().fromOther &&
                    side.pieces.back().offset + side.pieces.back().length == o.offset)
                    side.pieces.back().length += o.length;
                else
                    side.pieces.push_back({true, o.offset, o.length});
            } else {
                const auto at = static_cast<std::uint32_t>(side.kept.size());
                side.kept.append(middle.substr(u.offset, u.length));
                if (!side.pieces.empty() && !side.pieces.back().fromOther)
                    side.pieces.back().length += u.length;
                else
                    side.pieces.push_back({false, at, u.length});
            }
        }
        side.pieces.shrink_to_fit();
        side.kept.shrink_to_fit();
    };
    describe(c.before_, oldMiddle, oldUnits, newUnits, matchOfOld);
    describe(c.after_, newMiddle, newUnits, oldUnits, matchOfNew);
    return c;
}

bool FileChange::inPlace(FileChange &c, std::string_view oldMiddle, std::string_view newMiddle,
                         std::size_t recordLength) {
    // Records changed where they stand (an item renamed or moved, a category renamed)
    // leave every other record in its place: found by comparing whole blocks, the few
    // changed ones cost what they hold, however far apart they lie in a large file.
    if (recordLength == 0 || oldMiddle.size() != newMiddle.size() ||
        oldMiddle.size() % recordLength != 0)
        return false;
    std::vector<std::size_t> changed; // where the changed records start
    const std::size_t block = recordLength * 64;
    for (std::size_t at = 0; at < oldMiddle.size(); at += block) {
        const std::size_t n = std::min(block, oldMiddle.size() - at);
        if (std::memcmp(oldMiddle.data() + at, newMiddle.data() + at, n) == 0) continue;
        for (std::size_t r = at; r < at + n; r += recordLength)
            if (std::memcmp(oldMiddle.data() + r, newMiddle.data() + r, recordLength) != 0)
                changed.push_back(r);
        // Mostly changed: matching by content does better (records moved, reordered).
        if (changed.size() * recordLength * 4 > oldMiddle.size()) return false;
    }
    auto describe = [&](Side &side, std::string_view middle) {
        std::size_t at = 0;
        for (const auto r : changed) {
            if (r > at)
                side.pieces.push_back(
                    {true, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(r - at)});
            if (!side.pieces.empty() && !side.pieces.back().fromOther)
                side.pieces.back().length += static_cast<std::uint32_t>(recordLength);
            else
                side.pieces.push_back({false, static_cast<std::uint32_t>(side.kept.size()),
                                       static_cast<std::uint32_t>(recordLength)});
            side.kept.append(middle.substr(r, recordLength));
            at = r + recordLength;
        }
        if (at < middle.size())
            side.pieces.push_back({true, static_cast<std::uint32_t>(at),
                                   static_cast<std::uint32_t>(middle.size() - at)});
        side.pieces.shrink_to_fit();
        side.kept.shrink_to_fit();
    };
    describe(c.before_, oldMiddle);
    describe(c.after_, newMiddle);
    return true;
}

FileState FileChange::rebuild(const Side &target, const FileState &from, std::uint64_t prefix,
                              std::uint64_t suffix) {
    FileState s;
    s.exists = target.exists;
    if (!s.exists) return s;
    const std::string_view source = from.bytes;
    const std::string_view middle = source.substr(prefix, source.size() - prefix - suffix);
    s.bytes.reserve(target.size);
    s.bytes.append(source.substr(0, prefix));
    for (const Piece &p : target.pieces)
        s.bytes.append(p.fromOther ? middle.substr(p.offset, p.length)
                                   : std::string_view(target.kept).substr(p.offset, p.length));
    s.bytes.append(source.substr(source.size() - suffix));
    return s;
}

FileState FileChange::before(const FileState &after) const {
    return rebuild(before_, after, prefix_, suffix_);
}

FileState FileChange::after(const FileState &before) const {
    return rebuild(after_, before, prefix_, suffix_);
}

std::size_t FileChange::memoryUse() const {
    return sizeof(*this) + path_.capacity() +
           (before_.pieces.capacity() + after_.pieces.capacity()) * sizeof(Piece) +
           before_.kept.capacity() + after_.kept.capacity();
}

} // namespace undo
