// Keeping the window and the data folder in step while the application runs: today's
// list is written about a second after the last of a burst of changes and typed
// instructions after a pause in typing, so a killed process or another computer sharing
// the folder through a sync tool sees them; changes other copies make on disk are
// brought in, today's list by a merge instead of being overwritten.
#include "app/main_screen.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/folder_scan.h"
#include "platform/sync_names.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr double ListSaveDelay = 1.0; // seconds after the last change of a burst
// A burst that goes on is still saved this long after its first change, so a killed
// process loses at most the last moments of it.
constexpr double ListSaveLatest = 1.5;
constexpr double InstructionsSaveDelay = 2.0; // seconds after the last keystroke
const std::string ListSaveKey = "today's list";
const std::string ListSaveLatestKey = "today's list, at the latest";
const std::string InstructionsSaveKey = "instructions";

std::string failureText(const std::exception &e) {
    if (auto *f = dynamic_cast<const files::FileError *>(&e))
        return "Error " + std::to_string(f->number()) + ": " + f->description();
    return e.what();
}

} // namespace

void MainScreen::keepInStepWithDisk() {
    disk_.categories = files::stampOf(catalogue.path(catalogue::CategoryFile));
    disk_.items = files::stampOf(catalogue.path(catalogue::ItemFile));
    disk_.catalogueChanges = catalogue.changes();
    if (auto *later = platform_.deferred) {
        today.onEdited = [this, later] {
            later->callAfter(ListSaveKey, ListSaveDelay, [this] { saveListInBackground(); });
            if (!later->pending(ListSaveLatestKey))
                later->callAfter(ListSaveLatestKey, ListSaveLatest,
                                 [this] { saveListInBackground(); });
        };
    }
    if (auto *watch = platform_.fileWatch) {
        watch->onChange = [this] {
            if (!ended_) pickUpChangesOnDisk();
        };
        // Where the data folder's reading has no journal to follow (a file system that does
        // not report every change), its directory, read again after any change in it (the
        // list's own saves included), is read on another thread where the watch has one: a
        // folder of a hundred thousand files takes tens of milliseconds to read. The recipe
        // list is made from that reading there too when its recipes changed.
        watch->readAside = [this]() -> platform::FileWatch::Reading {
            if (ended_ || recipes.dataFolderScan().upToDate(g.DataPath)) return {};
            return [this, read = recipes.readingAside()]() -> platform::FileWatch::TakeReading {
                auto reading = std::make_shared<recipes::RecipeListing::ReadingAside>(read());
                return [this, reading] {
                    if (!ended_) recipes.takeReadingAside(std::move(*reading));
                };
            };
        };
        watchDataFiles();
    }
}

void MainScreen::watchDataFiles() {
    auto *watch = platform_.fileWatch;
    if (!watch) return;
    std::vector<std::string> paths = {g.DataPath, g.CurrentListFile,
                                      catalogue.path(catalogue::CategoryFile),
                                      catalogue.path(catalogue::ItemFile)};
    const std::string listFolder = files::folderPart(g.CurrentListFile);
    if (!listFolder.empty() && listFolder != g.DataPath) paths.push_back(listFolder);
    if (!text::isBlank(g.CurrentRecipe)) {
        paths.push_back(recipes.ingredientFile(g.CurrentRecipe));
        paths.push_back(recipes.instructionFile(g.CurrentRecipe));
    }
    watch->watch(paths);
}

// A failing background save is reported once, not at every change; the list stays in
// memory, the next change tries again, and closing still asks as it always does.
void MainScreen::saveListInBackground() {
    if (auto *later = platform_.deferred) {
        later->cancel(ListSaveKey);
        later->cancel(ListSaveLatestKey);
    }
    if (ended_ || !today.unsaved()) return;
    try {
        today.writeListFile();
        disk_.reportedFailure = false;
    } catch (const std::exception &e) {
        if (disk_.reportedFailure) return;
        disk_.reportedFailure = true;
        platform_.dialogs.message(
            {"Today's list could not be saved to " + g.CurrentListFile + "\r\n\r\n" +
                 failureText(e) +
                 "\r\n\r\nGrocella! keeps the list and tries again at the next change.",
             "List Not Saved", platform::Buttons::OK, platform::Icon::Exclamation, 1});
    }
}

void MainScreen::saveInstructionsSoon() {
    if (auto *later = platform_.deferred)
        later->callAfter(InstructionsSaveKey, InstructionsSaveDelay,
                         [this] { saveInstructionsInBackground(); });
}

void MainScreen::saveInstructionsInBackground() {
    // Typed with no recipe current, the text waits for the recipe selected next.
    if (ended_ || !g.RecipeTextChanged || text::isBlank(g.CurrentRecipe)) return;
    try {
        recipes.saveChangedInstructions();
        disk_.instructionsOf = g.CurrentRecipe;
        disk_.instructions = files::stampOf(recipes.instructionFile(g.CurrentRecipe));
    } catch (const std::exception &e) {
        if (disk_.reportedFailure) return;
        disk_.reportedFailure = true;
        platform_.dialogs.message(
            {"The instructions of " + g.CurrentRecipe + " could not be saved.\r\n\r\n" +
                 failureText(e) + "\r\n\r\nGrocella! keeps them and tries again.",
             "Instructions Not Saved", platform::Buttons::OK, platform::Icon::Exclamation, 1});
    }
}

bool MainScreen::pickUpChangesOnDisk() {
    // A question asked below lets the window system run, and with it another notice.
    if (disk_.looking) return false;
    disk_.looking = true;
    bool changed = false;
    try {
        mergeConflictCopies();
        changed = today.pickUpChangesOnDisk() || changed;
        changed = reloadChangedCatalogue() || changed;
        changed = reloadChangedRecipes() || changed;
    } catch (const std::exception &e) {
        if (!disk_.reportedFailure) {
            disk_.reportedFailure = true;
            platform_.dialogs.message(
                {"A file changed on disk could not be read.\r\n\r\n" + failureText(e), "Grocella!",
                 platform::Buttons::OK, platform::Icon::Exclamation, 1});
        }
    }
    disk_.looking = false;
    if (changed) dataReloadedFromDisk();
    watchDataFiles();
    return changed;
}

void MainScreen::dataReloadedFromDisk() {
    history.clear("data changed on disk by another program");
    if (onDataReloadedFromDisk) onDataReloadedFromDisk();
}

// A sync tool keeps both versions of a list file that two computers changed at once: the
// other one as a conflict copy beside it. Its entries are merged in, after asking, and the
// copy goes; a copy the user chose to keep is not asked about again.
void MainScreen::mergeConflictCopies() {
    const std::string folder = files::folderPart(g.CurrentListFile);
    const std::string listName = g.CurrentListFile.substr(folder.size());
    // The data folder's reading is the recipe list's: read once for both after a change.
    const auto names = folder == g.DataPath
                           ? files::namesMatching(recipes.dataFolderScan().current(folder), "*.gcl")
                           : files::listFolder(folder, "*.gcl");
    for (const auto &name : names) {
        const auto original = sync_names::conflictCopyOf(name);
        if (!original || *original != listName) continue;
        const std::string copy = folder + name;
        auto &declined = disk_.declinedCopies;
        if (std::find(declined.begin(), declined.end(), copy) != declined.end()) continue;
        const auto answer = platform_.dialogs.message(
            {"Another computer changed this list at the same time. Merge its entries into "
             "this list?",
             g.CurrentListName, platform::Buttons::YesNo, platform::Icon::Question, 1});
        if (answer != platform::Answer::Yes) {
            declined.push_back(copy);
            continue;
        }
        today.mergeFrom(copy);
        files::remove(copy);
        dataReloadedFromDisk();
    }
}

// The catalogue read again when another copy changed its files; the category and item
// that were selected stay selected where they still exist. Not while the "Edit Item" box
// is open: its move waits for the next notice.
bool MainScreen::reloadChangedCatalogue() {
    const auto categories = files::stampOf(catalogue.path(catalogue::CategoryFile));
    const auto items = files::stampOf(catalogue.path(catalogue::ItemFile));
    if (categories == disk_.categories && items == disk_.items) return false;
    if (MoveBox.visible()) return false;
    disk_.categories = categories;
    disk_.items = items;
    // This copy's own commands changed the files since the last look: the lists show
    // them already.
    if (catalogue.changes() != disk_.catalogueChanges) {
        disk_.catalogueChanges = catalogue.changes();
        return false;
    }
    showCatalogueFromDisk();
    return true;
}

// The catalogue read again from its files; the category and item that were selected stay
// selected where they still exist.
void MainScreen::showCatalogueFromDisk() {
    const std::string category = CatList.currentText(), item = StdList.currentText();
    catalogue.LoadCategoryList();
    disk_.catalogueChanges = catalogue.changes();
    auto indexOf = [](const ui::ListBox &list, const std::string &text) {
        const auto &e = list.entries();
        auto it = std::find_if(e.begin(), e.end(), [&](const auto &x) { return x.text == text; });
        return it == e.end() ? -1 : static_cast<int>(it - e.begin());
    };
    if (const int c = category.empty() ? -1 : indexOf(CatList, category); c >= 0) {
        CatList.setListIndex(c);
        catalogue.categorySelected();
        if (const int i = item.empty() ? -1 : indexOf(StdList, item); i >= 0) {
            StdList.setListIndex(i);
            catalogue.itemSelected();
        }
    } else {
        StdList.clear();
        CatEdit.setText("");
    }
}

// The recipe list shown again when recipes came or went; the open recipe's instructions
// read again when its file changed, unless typed instructions are waiting to be saved.
bool MainScreen::reloadChangedRecipes() {
    if (!recipeView()) return false;
    // The folder is listed again only when its stamp moved.
    bool changed = recipes.refreshFile1IfChanged();
    if (text::isBlank(g.CurrentRecipe) || g.RecipeTextChanged) return changed;
    const std::string path = recipes.instructionFile(g.CurrentRecipe);
    const auto stamp = files::stampOf(path);
    if (disk_.instructionsOf != g.CurrentRecipe || stamp != disk_.instructions) {
        const bool first = disk_.instructionsOf != g.CurrentRecipe;
        disk_.instructionsOf = g.CurrentRecipe;
        disk_.instructions = stamp;
        if (stamp.exists && !first) {
            recipes.LoadRecipeText();
            changed = true;
        }
    }
    return changed;
}
