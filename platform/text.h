// Text helpers over Windows-1252 byte strings, the encoding of every data file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace text {

constexpr char DegreeSign = '\xB0';
constexpr const char *CrLf = "\r\n";

// Pads with spaces on the right or cuts to exactly `width` bytes.
std::string fixed(std::string_view s, std::size_t width);
inline std::string fixed30(std::string_view s) {
    return fixed(s, 30);
}

// Removes spaces (only spaces, as the stored fields are padded with them).
std::string_view trim(std::string_view s);
std::string_view trimLeft(std::string_view s);
std::string_view trimRight(std::string_view s);
inline bool isBlank(std::string_view s) {
    return trim(s).empty();
}

// Upper case of Windows-1252 text, accented letters included.
std::string upper(std::string_view s);
// Lower case of Windows-1252 text, as the system's ANSI lower-casing does it: A-Z, the
// accented capitals (not the multiplication sign) and Š Œ Ž Ÿ.
std::string lower(std::string_view s);

// Whether upper(a) == upper(b), without making either.
bool equalNoCase(std::string_view a, std::string_view b);

// Ordering of sorted list boxes: letters compare without case and accents first,
// then the case-folded bytes break ties, so "Crème" sorts beside "Cream".
int compareNoCase(std::string_view a, std::string_view b);
// Each byte of `s` as its primary sort weight. Two keys compared as std::string compares
// (byte by byte, unsigned, the shorter first) give compareNoCase's order wherever it does
// not have to fall back on case; equal keys leave that to compareNoCase. A sort of many
// texts compares keys with one memcmp instead of weighing every byte each time.
std::string sortKey(std::string_view s);
// The weight sortKey gives each byte, as a table: for code that weighs many texts (a
// prefix of each, say) without building a key for each.
const std::array<unsigned char, 256> &sortWeights();

// Text folded for searching: upper case without accents, as the sorted lists compare
// letters first, with the ligatures Æ, Œ and ß written out as two letters, so "creme"
// finds "Crème" and "oeuf" finds "Œuf".
std::string foldForSearch(std::string_view s);
// The same, appended to `to`: many texts folded into one buffer without a string each.
// A text's sortKey folds to what the text folds to.
void appendFoldedForSearch(std::string &to, std::string_view s);

// The leading number of a text, 0 when there is none (spaces before it are skipped).
double val(std::string_view s);

// Shortest decimal text of a number, no leading space: 6465.5 -> "6465.5", -120 -> "-120".
std::string shortestDecimal(double v);

// Decimal text of an integer without leading blank.
std::string number(long long v);

std::string toUtf8(std::string_view cp1252);
// Nothing when the text holds a character that Windows-1252 cannot hold.
std::optional<std::string> fromUtf8(std::string_view utf8);

} // namespace text
