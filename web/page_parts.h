// The pieces every generated page is made of: the style block, the page opening and
// closing, the recipe and its ingredient list, and the index and preview bodies. Each
// piece appends whole lines ending in CR LF.
#pragma once

#include "web/web_style.h"

#include <string>
#include <string_view>

namespace web {

// The style sheet that heads every page, its lines joined by CR LF, no line end after
// the last. A colour field that is no number leaves its line out.
std::string MakeStyleBlock(const WebStyle &style);

// Which page an opening is for: recipe pages and the index refer to the pictures by
// their lower-case file names (copied beside the page); the index ends its top picture
// line with "<br>"; the preview refers to them by their full stored paths.
enum class PageKind { Recipe, Index, Preview };

// Writes the page opening, from "<html>" to the inner table. Returns whether the side
// picture table was opened, which the closing must know.
bool appendPageOpening(std::string &out, const WebStyle &style, PageKind kind);

// Closes the side picture table (when it was opened), the centred table and the page.
void appendPageClosing(std::string &out, bool sideTable);

// The recipe's name and its instruction text (already read from its file), closing the
// inner table.
void appendRecipePart(std::string &out, std::string_view name, std::string_view instructions);

// The "Shopping List:" heading and a table of the ingredient file's lines, each
// category shown once at the head of its run.
void appendIngredientPart(std::string &out, std::string_view ingredientFile);

// One line of the index: the "gofore.jpg" link to the recipe's page and its name.
void appendLinkRow(std::string &out, std::string_view recipe);

// Ends the index: its inner table, then the page closing.
void appendIndexClosing(std::string &out, bool sideTable);

// The sample lines of the preview page, closing the inner table.
void appendPreviewBody(std::string &out);

} // namespace web
