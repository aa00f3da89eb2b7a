/*
 * Byte-level case mapping, sorting, search folding, number parsing and UTF-8 conversion for
 * Windows-1252 text. upperByte and lowerByte hold the case pairs. The sort table is built once at
 * start-up from upperByte and then folds accented bytes onto base letters; compareNoCase, sortKey
 * and appendFoldedForSearch all read it, which keeps their orders and foldings in step. toUtf8
 * goes through HighTable by index for bytes 0x80..0x9F, and fromUtf8 searches it by value.
 */
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace text {

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 where the byte is undefined;
// those bytes map to the C1 control of the same value, as the system code page does).
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Besides a-z, bytes 0xE0..0xFE other than 0xF7 move down 32, and four more map by the explicit
// pairs below; every other byte is its own upper case.
unsigned char upperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

// The mirror of upperByte over 0xC0..0xDE, skipping 0xD7, so lowerByte(upperByte(c)) == c for each
// byte upperByte changes.
unsigned char lowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// Primary sort weight: case and accents folded onto the base letter.
struct SortTables {
    std::array<unsigned char, 256> primary{};
    // Every byte starts at its upper case, so case never affects the primary weight; base() then
    // overwrites the listed bytes, both cases alike, with a plain letter.
    SortTables() {
        for (int i = 0; i < 256; ++i)
            primary[i] = upperByte(static_cast<unsigned char>(i));
        auto base = [&](const char *bytes, char letter) {
            for (const char *p = bytes; *p; ++p)
                primary[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(letter);
        };
        base("\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", 'A');
        base("\xC7\xE7", 'C');
        base("\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'E');
        base("\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'I');
        base("\xD1\xF1", 'N');
        base("\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8", 'O');
        base("\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'U');
        base("\xDD\xFD\xFF\x9F", 'Y');
        base("\x8A\x9A", 'S');
        base("\x8E\x9E", 'Z');
    }
};
const SortTables sortTables;

} // namespace

std::string fixed(std::string_view s, std::size_t width) {
    std::string r(s.substr(0, width));
    r.resize(width, ' ');
    return r;
}

std::string_view trimLeft(std::string_view s) {
    auto p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string_view{} : s.substr(p);
}

std::string_view trimRight(std::string_view s) {
    auto p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string_view{} : s.substr(0, p + 1);
}

std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (auto &c : r)
        c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto &c : r)
        c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
    return r;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperByte(static_cast<unsigned char>(a[i])) !=
            upperByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const auto n = std::min(a.size(), b.size());
    // Equal bytes weigh the same in both passes below, so both start at the first byte
    // that differs; texts of one list often share a long start (the category).
    std::size_t same = 0;
    // memcpy reads eight bytes at a time whatever their alignment; once a word differs, the byte
    // loop below finds the exact byte.
    for (std::uint64_t wa, wb; same + 8 <= n; same += 8) {
        std::memcpy(&wa, a.data() + same, 8);
        std::memcpy(&wb, b.data() + same, 8);
        if (wa != wb) break;
    }
    while (same < n && a[same] == b[same])
        ++same;
    // First pass, primary weights only: "abc" against "ABD" gives -1 at the third byte.
    for (std::size_t i = same; i < n; ++i) {
        auto pa = sortTables.primary[static_cast<unsigned char>(a[i])];
        auto pb = sortTables.primary[static_cast<unsigned char>(b[i])];
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    // Texts equal by weight over their common length sort shorter first, before any tie-break, so
    // "ab" comes before "ABC".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // upperByte already folds case, so this pass only separates bytes that share a primary weight
    // but not an upper case, such as an accented letter and its base; "ab" and "AB" still give 0.
    for (std::size_t i = same; i < n; ++i) {
        auto ua = upperByte(static_cast<unsigned char>(a[i]));
        auto ub = upperByte(static_cast<unsigned char>(b[i]));
        if (ua != ub) return ua < ub ? -1 : 1;
    }
    return 0;
}

std::string sortKey(std::string_view s) {
    std::string key(s);
    for (char &c : key)
        c = static_cast<char>(sortTables.primary[static_cast<unsigned char>(c)]);
    return key;
}

const std::array<unsigned char, 256> &sortWeights() {
    return sortTables.primary;
}

std::string foldForSearch(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    appendFoldedForSearch(r, s);
    return r;
}

void appendFoldedForSearch(std::string &to, std::string_view s) {
    // Three pairs of bytes expand to two letters each, so the result can be longer than s and the
    // reserve in foldForSearch is only a start.
    for (char c : s) {
        switch (static_cast<unsigned char>(c)) {
        case 0xC6:
        case 0xE6:
            to += "AE";
            break;
        case 0x8C:
        case 0x9C:
            to += "OE";
            break;
        case 0xDF:
            to += "SS";
            break;
        default:
            to += static_cast<char>(sortTables.primary[static_cast<unsigned char>(c)]);
        }
    }
}

// Reads blanks, an optional sign, digits and an optional fraction, stopping at anything else, an
// exponent included: "  -12.5kg" gives -12.5, ".5" gives 0.5, "1e3" gives 1 and "-." gives 0.
double val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    std::size_t start = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    std::string num(s.substr(start, i - start));
    if (num.back() == '.') num.pop_back();
    return std::strtod(num.c_str(), nullptr);
}

std::string shortestDecimal(double v) {
    // Also catches -0.0, which compares equal to 0, so "-0" is never returned.
    if (v == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string r(buf, res.ptr);
    // Keep a plain positional form for the sizes a window can have.
    if (r.find('e') != std::string::npos) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        r.assign(buf, res.ptr);
    }
    return r;
}

std::string number(long long v) {
    return std::to_string(v);
}

std::string toUtf8(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (unsigned char c : s) {
        // Bytes 0xA0..0xFF already equal their code points; only 0x80..0x9F need the table.
        char32_t cp = c < 0x80 ? c : (c < 0xA0 ? HighTable[c - 0x80] : c);
        if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Byte 0xE9 becomes 0xC3 0xA9: 0xC0 | (0xE9 >> 6) and 0x80 | (0xE9 & 0x3F).
            r += static_cast<char>(0xC0 | (cp >> 6));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // HighTable holds char16_t values, so no code point here reaches 0x10000 and three
            // bytes always suffice.
            r += static_cast<char>(0xE0 | (cp >> 12));
            r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return r;
}

std::optional<std::string> fromUtf8(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        int len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else
            return std::nullopt;
        // A sequence cut off by the end of s, or one whose following bytes are not all of the form
        // 10xxxxxx, makes the whole text unconvertible.
        if (i + len > s.size()) return std::nullopt;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += len;
        // An overlong form would give two spellings of one character.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000))
            return std::nullopt;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            r += static_cast<char>(cp);
            continue;
        }
        bool found = false;
        // Anything else must be one of HighTable's 32 entries, found by value and written as byte
        // 0x80 plus its index; surrogates and other values the table lacks give nothing.
        for (int k = 0; k < 32; ++k)
            if (HighTable[k] == cp) {
                r += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        if (!found) return std::nullopt;
    }
    return r;
}

} // namespace text
