// Writing the page files: a recipe's page, the pictures beside it, and the style
// window's preview page. Every page is replaced whole or not at all.
#pragma once

#include "web/web_style.h"

#include <string>
#include <string_view>

namespace web {

// The page text of a recipe from its instruction text and ingredient file content;
// the ingredient list is part of it only when the style includes it.
std::string recipePageText(const WebStyle &style, std::string_view recipe,
                           std::string_view instructions, std::string_view ingredients);

// The path a page is written under: the file name lower-cased, its folder kept as it is
// (folder names differ by case on this file system).
std::string pagePath(std::string_view path);

// Where the page of `recipe` lies in `pageFolder` (ending in "/").
std::string recipePagePath(std::string_view pageFolder, std::string_view recipe);

// The page text of `recipe`, read from its ".txt" and ".rcp" files in `dataPath` as
// MakeRecipePage reads them.
std::string readRecipePage(const std::string &recipe, const std::string &dataPath,
                           const WebStyle &style);

// Writes the page of `recipe`, read from its ".txt" and ".rcp" files in `dataPath`, to
// `path` (its file name lower-cased), then copies the pictures into `pageFolder`. An
// ingredient file that is missing is created empty when the list is included; a missing
// instruction file reads as empty. Returns the path written. File errors are thrown.
std::string MakeRecipePage(const std::string &path, const std::string &recipe,
                           const std::string &dataPath, const std::string &pageFolder,
                           const WebStyle &style);

// Copies "gofore.jpg" from the data folder and the three pictures, in use or not, into
// `pageFolder` under their picture names. A copy that cannot be made (no source, no
// file name, an unwritable folder, a copy onto itself) is skipped; this never fails.
void CopyGraphics(const std::string &dataPath, const std::string &pageFolder,
                  const WebStyle &style);

// The preview page: the page frame around sample lines, the pictures referred to where
// they are stored.
std::string previewPageText(const WebStyle &style);

// Writes the preview page as "preview.htm" into the data folder; returns its path.
std::string writePreviewPage(const std::string &dataPath, const WebStyle &style);

} // namespace web
