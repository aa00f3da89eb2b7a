#include "web/web_pages.h"

#include "web/page_parts.h"
#include "web/recipe_page.h"
#include "web/style_from_config.h"

#include "platform/files.h"
#include "platform/text.h"
#include "recipes/recipe_names.h"

#include <vector>

namespace web {

bool WebPages::folderDialog(const std::string &proposedName) {
    platform::FileDialog d;
    d.title = "Save As...";
    d.filter = "Web Pages|*.htm|";
    d.fileName = proposedName;
    d.folder = std::string(text::trim(s_.config.field(cfg::WebFolder)));
    const auto chosen = dialogs_.saveFile(d);
    if (!chosen || chosen->empty()) return false;
    // Only the folder of the answer counts; the file name typed is not used.
    s_.PageFolder = files::folderPart(*chosen);
    s_.config.setField(cfg::WebFolder, s_.PageFolder);
    return true;
}

void WebPages::makeSingleWebPage() {
    if (s_.CurrentRecipe.empty()) {
        dialogs_.message({"Please pick a recipe.", "Nothing to do!", platform::Buttons::OK,
                          platform::Icon::Information, 1});
        return;
    }
    if (!folderDialog(s_.CurrentRecipe + ".htm")) return;
    const auto written = MakeRecipePage(s_.PageFolder + s_.CurrentRecipe + ".htm", s_.CurrentRecipe,
                                        s_.DataPath, s_.PageFolder, webStyleFrom(s_.config));
    // Opened under the name it was written with, its file name in small letters.
    runBrowser_(written);
}

void WebPages::MakeIndex(IndexMode mode) {
    if (!folderDialog("index.htm")) return;
    // The folder keeps its case: on this file system another case names another folder.
    v_.form.setBusyPointer(true);
    const WebStyle style = webStyleFrom(s_.config);
    std::string index;
    index.reserve(1024 + static_cast<std::size_t>(v_.File1.count()) * 120);
    const bool sideTable = appendPageOpening(index, style, PageKind::Index);
    // Every page and the index are written together at the end: one flush to disk for
    // all of them, each file replaced whole.
    std::vector<files::FileContent> writes;
    for (int i = 0; i < v_.File1.count(); ++i) {
        // Selected as a click selects it, so a pending edit of the previous recipe is
        // saved before its page is made.
        v_.File1.setListIndex(i);
        v_.File1.raise(ui::Event::Click);
        s_.CurrentRecipe = recipes::recipeNameOfEntry(v_.File1.text(i));
        const auto page = recipePagePath(s_.PageFolder, s_.CurrentRecipe);
        if (mode != IndexMode::AllPages && !(files::exists(page) && !files::isDirectory(page)))
            continue;
        appendLinkRow(index, s_.CurrentRecipe);
        if (mode != IndexMode::IndexOnly)
            writes.push_back({page, readRecipePage(s_.CurrentRecipe, s_.DataPath, style)});
    }
    appendIndexClosing(index, sideTable);
    const auto indexPath = s_.PageFolder + "index.htm";
    writes.push_back({indexPath, std::move(index)});
    files::writeAtomicBatch(writes);
    CopyGraphics(s_.DataPath, s_.PageFolder, style);
    v_.form.setBusyPointer(false);
    runBrowser_(indexPath);
}

} // namespace web
