// Text as pages carry it: UTF-8 (or Windows-1252 where the bytes are not UTF-8), with
// tags and character references inside, brought to the application's plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct GumboInternalNode GumboNode;

namespace recipe_import {

// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes);
// The page's bytes as UTF-8: kept when they are UTF-8, else read as Windows-1252.
std::string pageAsUtf8(std::string_view bytes);

// UTF-8 text in Windows-1252. Fractions such as "⅓" become "1/3", unusual spaces a
// space, and a character that Windows-1252 cannot hold becomes "?".
std::string toWindows1252(std::string_view utf8);

// The lines of text an element shows: block elements and <br> break lines, runs of
// white space become one space, scripts and styles are left out (UTF-8).
std::vector<std::string> nodeLines(const GumboNode *node);

// A text from a page's data that may hold tags and character references: its lines,
// blank ones dropped, in Windows-1252.
std::vector<std::string> textLines(std::string_view utf8);
// The same text on one line, its lines joined by a space.
std::string plainText(std::string_view utf8);

} // namespace recipe_import
