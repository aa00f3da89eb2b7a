// The pure text rules of the page writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace web {

// Instruction text to HTML lines: every line becomes a line of the result (which begins
// with CR LF), ended by "<br>" for a CR and "<p>" for a bare LF. Nothing is escaped, so
// users may put simple tags into their notes. Blank text gives nothing.
std::string TextToHtml(std::string_view text);

// A colour number (red in the lowest byte) to an HTML colour "#RRGGBB". Only the three
// colour bytes count; the top byte of a number outside 0..16777215 is ignored.
std::string ColorToHex(std::int32_t colour);

// A stored colour field read as a whole number: decimal digits with an optional sign and
// fraction (rounded half to even), surrounding blanks ignored. Nothing when the text is
// no number or lies outside the 32-bit range.
std::optional<std::int32_t> colourNumber(std::string_view field);

// The name a page uses for a picture: the file name after the last "/" of the trimmed
// path, in lower case.
std::string pictureName(std::string_view path);

// The stored percentage for a font's point size, or nothing when the size falls between
// two rows of the table (10.5, 28.5), which leaves the stored size as it is.
std::optional<std::string> fontSizePercent(double points);
// The smallest point size that fontSizePercent turns into `percent`, so a font dialog
// confirmed unchanged stores the same size again; nothing for a percent it never gives.
std::optional<double> fontPointsForPercent(std::string_view percent);

} // namespace web
