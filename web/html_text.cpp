/*
 * Implements the page writer's text rules: note text to HTML lines, colour numbers to "#RRGGBB",
 * stored colour fields to numbers, picture file names, and the mapping between font points and
 * stored size percentages. fontPointsForPercent inverts that mapping by trying fontSizePercent on
 * one point size from each band.
 */
#include "web/html_text.h"

#include "platform/text.h"

#include <cmath>
#include <limits>

namespace web {

std::string TextToHtml(std::string_view text) {
    // Blank text gives an empty string, not even the leading CR LF.
    if (text::isBlank(text)) return {};
    std::string result;
    // Room for the text plus the added tags, so most notes need no further growth.
    result.reserve(text.size() + text.size() / 8 + 16);
    std::string line;
    auto endLine = [&](const char *ending) {
        line += ending;
        // The LF of a CR LF pair leaves only "<p>" behind: it ends no line of its own.
        if (line != "<p>") {
            result += text::CrLf;
            result += line;
        }
        line.clear();
    };
    for (char c : text) {
        if (c == '\r')
            endLine("<br>");
        else if (c == '\n')
            endLine("<p>");
        else
            line += c;
    }
    endLine("<br>"); // the text is read as if it ended with one more CR
    return result;
}

std::string ColorToHex(std::int32_t colour) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Unsigned, so the shifts are defined for negative numbers too.
    const auto v = static_cast<std::uint32_t>(colour);
    std::string r = "#";
    // Lowest byte first: 255 gives "#FF0000".
    for (int shift : {0, 8, 16}) {
        const auto byte = (v >> shift) & 0xFF;
        r += Digits[byte >> 4];
        r += Digits[byte & 0xF];
    }
    return r;
}

std::optional<std::int32_t> colourNumber(std::string_view field) {
    const auto s = text::trim(field);
    std::size_t i = 0;
    bool negative = false;
    // One optional sign; any other leading character makes the text no number.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    const auto intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    const auto intDigits = i - intStart;
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++fracDigits;
    }
    // Any trailing character fails, as do "", "+" and "." because they have no digit; "5." and
    // ".5" are accepted.
    if (i != s.size() || intDigits + fracDigits == 0) return std::nullopt;
    // Twelve digits stay below 1e12, which a double holds exactly.
    if (intDigits > 12) return std::nullopt; // far beyond the range, and no overflow below
    double value = 0;
    for (std::size_t k = intStart; k < intStart + intDigits; ++k)
        value = value * 10 + (s[k] - '0');
    double fraction = 0, scale = 1;
    // The fraction digits start one place after the '.'.
    for (std::size_t k = intStart + intDigits + 1; k < intStart + intDigits + 1 + fracDigits; ++k) {
        scale /= 10;
        fraction += (s[k] - '0') * scale;
    }
    // "2.5" gives 2 and "3.5" gives 4.
    value = std::nearbyint(value + fraction); // the default rounding: half to even
    if (negative) value = -value;
    // The sign is applied before the check, so "-2147483648" is accepted.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string pictureName(std::string_view path) {
    const auto trimmed = text::trim(path);
    // Only '/' separates folders: " Pics/Top.GIF " gives "top.gif".
    const auto slash = trimmed.find_last_of('/');
    return text::lower(slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1));
}

std::optional<std::string> fontSizePercent(double points) {
    // Bands: below 8 gives "80", above 72 gives "260", 49 to 72 gives "250", 37 to 48 gives "195"
    // and 29 to 36 gives "170". Anything else must be a whole number from 8 to 28; 36.5, 28.5 and
    // 10.5 give nothing.
    if (points < 8) return "80";
    if (points > 72) return "260";
    if (points >= 49) return "250";
    if (points >= 37 && points <= 48) return "195";
    if (points >= 29 && points <= 36) return "170";
    if (points != std::floor(points) || points > 28) return std::nullopt;
    static const char *const Exact[] = {"82",  "85",  "90",  "100", "105", "115", "115",
                                        "118", "118", "120", "120", "128", "128", "135",
                                        "135", "140", "140", "150", "150", "155", "155"};
    // 8 to 28 index entries 0 to 20: 10 points gives Exact[2], "90".
    return Exact[static_cast<int>(points) - 8];
}

std::optional<double> fontPointsForPercent(std::string_view percent) {
    // Every size the rule gives is reached from one of these points.
    static constexpr double Candidates[] = {7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 37, 49, 73};
    const std::string_view wanted = text::trim(percent);
    for (double points : Candidates)
        if (fontSizePercent(points) == wanted) return points;
    return std::nullopt;
}

} // namespace web
