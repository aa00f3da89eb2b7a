/*
 * Builds recipe and preview page text from the page parts and writes it, then copies the pictures
 * beside the pages. MakeRecipePage reads the recipe's files through readRecipePage, which hands
 * their text to recipePageText. The page is written under pagePath before CopyGraphics runs, so a
 * picture copy never stops the page from being written. CopyGraphics swallows every exception,
 * while the page writes let file errors through to the caller. The preview goes into the data
 * folder instead and refers to the pictures where they are stored.
 */
#include "web/recipe_page.h"

#include "web/html_text.h"
#include "web/page_parts.h"

#include "platform/files.h"
#include "platform/text.h"
#include "recipes/recipe_names.h"

#include <sys/stat.h>

namespace web {

namespace {

// Compares device and inode, so two different paths to one file count as the same; a path that
// cannot be stat-ed makes the answer false.
bool sameFile(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Only a plain file is read: opening a pipe or a device waits for a writer or never
// ends, and neither holds a picture.
bool isPlainFile(const std::string &path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Copies one picture, replacing the destination; a destination that already holds the
// same bytes is left alone, which spares a rewrite for every page of an index run.
void copyPicture(const std::string &from, const std::string &to) {
    try {
        if (from.empty() || !isPlainFile(from)) return;
        if (files::isDirectory(to) || sameFile(from, to)) return;
        const auto content = files::readAll(from);
        // The length is compared first, so a destination of a different size is never read whole.
        if (isPlainFile(to) && files::length(to) == content.size() && files::readAll(to) == content)
            return;
        files::writeAtomic(to, content);
    } catch (const std::exception &) {
        // Pictures are a convenience; a page without them is still a page.
    }
}

} // namespace

WebStyle defaultWebStyle(const std::string &dataPath) {
    WebStyle s;
    s.backGraphicPath = dataPath + "graphics/backsample.gif";
    s.topGraphicPath = dataPath + "graphics/topsample.gif";
    s.sideGraphicPath = dataPath + "graphics/sidesample.gif";
    return s;
}

std::string recipePageText(const WebStyle &style, std::string_view recipe,
                           std::string_view instructions, std::string_view ingredients) {
    std::string page;
    // Reserves room for the frame plus an eighth more than the instructions and twice the
    // ingredients; for example, 800 and 100 bytes give 1024 + 900 + 200 = 2124.
    page.reserve(1024 + instructions.size() * 9 / 8 + ingredients.size() * 2);
    const bool sideTable = appendPageOpening(page, style, PageKind::Recipe);
    appendRecipePart(page, recipe, instructions);
    if (style.includeList) appendIngredientPart(page, ingredients);
    appendPageClosing(page, sideTable);
    return page;
}

std::string pagePath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    // For example, "Web/Apple Pie.htm" becomes "Web/apple pie.htm"; a path without a slash is
    // lower-cased whole.
    if (slash == std::string_view::npos) return text::lower(path);
    return std::string(path.substr(0, slash + 1)) + text::lower(path.substr(slash + 1));
}

std::string recipePagePath(std::string_view pageFolder, std::string_view recipe) {
    return std::string(pageFolder) + text::lower(recipe) + ".htm";
}

std::string readRecipePage(const std::string &recipe, const std::string &dataPath,
                           const WebStyle &style) {
    const auto instructions = files::readAll(recipes::instructionFile(dataPath, recipe));
    std::string ingredients;
    if (style.includeList) {
        const auto ingredientFile = recipes::ingredientFile(dataPath, recipe);
        files::ensureExists(ingredientFile);
        ingredients = files::readAll(ingredientFile);
    }
    return recipePageText(style, recipe, instructions, ingredients);
}

std::string MakeRecipePage(const std::string &path, const std::string &recipe,
                           const std::string &dataPath, const std::string &pageFolder,
                           const WebStyle &style) {
    // The page is written, and its path returned, in this lower-cased form, which is the name the
    // caller must open.
    const auto target = pagePath(path);
    files::writeAtomic(target, readRecipePage(recipe, dataPath, style));
    CopyGraphics(dataPath, pageFolder, style);
    return target;
}

void CopyGraphics(const std::string &dataPath, const std::string &pageFolder,
                  const WebStyle &style) {
    copyPicture(dataPath + "gofore.jpg", pageFolder + "gofore.jpg");
    for (const auto *path :
         {&style.backGraphicPath, &style.sideGraphicPath, &style.topGraphicPath}) {
        // Each path is trimmed first, so an empty or bare-name path fails the slash test below.
        const auto source = std::string(text::trim(*path));
        // A path without a folder names no picture file to copy.
        if (source.find('/') == std::string::npos) continue;
        const auto name = pictureName(source);
        if (name.empty()) continue;
        copyPicture(source, pageFolder + name);
    }
}

std::string previewPageText(const WebStyle &style) {
    std::string page;
    page.reserve(2048);
    const bool sideTable = appendPageOpening(page, style, PageKind::Preview);
    appendPreviewBody(page);
    appendPageClosing(page, sideTable);
    return page;
}

std::string writePreviewPage(const std::string &dataPath, const WebStyle &style) {
    // Written into the data folder, not the page folder, since the preview points at the pictures'
    // stored paths.
    const auto path = dataPath + "preview.htm";
    files::writeAtomic(path, previewPageText(style));
    return path;
}

} // namespace web
