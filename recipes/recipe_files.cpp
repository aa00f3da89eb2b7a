// The two files of a recipe: NAME.rcp, its ingredient list (one entry of today's list a
// line), and NAME.txt, its instructions exactly as typed. A missing file of either kind
// is an empty one.
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/sync_names.h"
#include "platform/text.h"
#include "recipes/recipes.h"

#include <algorithm>

namespace recipes {

std::string NoIllegals(std::string &name) {
    name = std::string(text::trim(name));
    std::string result = name;
    for (char &c : result) {
        switch (c) {
        case '*':
            c = '_';
            break;
        case '/':
        case '\\':
        case '|':
        case ':':
        case '<':
        case '>':
        case '?':
        case '"':
            c = '-';
            break;
        default:
            break;
        }
    }
    return result;
}

std::vector<std::string> recipeFileNames(const std::vector<std::string> &folderListing) {
    std::vector<std::string> names;
    for (const auto &n : folderListing)
        if (isListedRecipeFile(n)) names.push_back(n);
    sortAsFileList(names);
    return names;
}

void Recipes::refreshFile1() {
    // The listing takes in the names the folder's journal reports changed. Without a
    // journal, the application's own saves into the data folder (today's list, the
    // catalogue) do not make the recipe view read the folder: the file watch reads it
    // aside and the next look confirms the listing.
    listing_.names(s_.DataPath, true, [this] { letGoOfListing(); });
    showListing();
}

void Recipes::letGoOfListing() {
    v_.File1.clear();
    File1Shown_ = false;
}

void Recipes::showListing() {
    // File1 shows the listing's names themselves, without a copy: filling it costs nothing
    // per recipe however many there are. Holding the same listing, it is kept as it is.
    auto names = listing_.sharedNames();
    if (File1Version_ != listing_.version() || !File1Shown_ ||
        static_cast<std::size_t>(v_.File1.count()) != names->size()) {
        const int count = static_cast<int>(names->size());
        v_.File1.showEntries(count, [names](int i) -> const std::string & {
            return (*names)[static_cast<std::size_t>(i)];
        });
        File1Version_ = listing_.version();
        File1Shown_ = true;
    }
    v_.File1.setListIndex(-1);
    // The current recipe stays highlighted; nothing is loaded again.
    if (!s_.CurrentRecipe.empty()) v_.File1.setListIndex(indexOfRecipe(s_.CurrentRecipe));
}

bool Recipes::refreshFile1IfChanged() {
    const auto &names = listing_.names(s_.DataPath, false, [this] { letGoOfListing(); });
    // The same names read again keep the listing's version.
    if (File1Shown_ && File1Version_ == listing_.version() &&
        static_cast<std::size_t>(v_.File1.count()) == names.size())
        return false;
    showListing();
    return true;
}

bool Recipes::listingCurrent() {
    return listing_.current(s_.DataPath);
}

void Recipes::recipeFileChanged(const std::string &name, bool present, bool listingWasCurrent) {
    // File1 lets go of the names it shows, so that the listing moves them instead of
    // copying them as it takes the one name in or out; it shows them again at once.
    letGoOfListing();
    listing_.recipeFileChanged(s_.DataPath, name + std::string(IngredientExtension), present,
                               listingWasCurrent);
    showListing();
}

int Recipes::indexOfRecipe(const std::string &name) const {
    // File1 is in the order recipeFileNames gives, so the entry is found by bisection.
    const std::string wanted = name + std::string(IngredientExtension);
    const auto &list = v_.File1;
    int low = 0, high = list.count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const std::string &text = list.text(mid);
        const int c = text::compareNoCase(text, wanted);
        if (c != 0 ? c < 0 : text < wanted)
            low = mid + 1;
        else
            high = mid;
    }
    if (low < list.count() && list.text(low) == wanted) return low;
    // A list filled some other way: look at every entry.
    for (int i = 0; i < list.count(); ++i)
        if (list.text(i) == wanted) return i;
    return -1;
}

void Recipes::ReadMac(const std::string &name) {
    const std::string path = ingredientFile(name);
    files::ensureExists(path);
    auto &list = v_.TmpList;
    // Hidden while the lines go in, so the user sees no flicker; lines already on the
    // list (surrounding spaces aside), also those just added, are skipped.
    const bool wasVisible = list.visible();
    list.setVisible(false);
    for (auto &line : files::readLines(path)) {
        line = catalogue::withoutTickMark(line);
        if (!list.containsTrimmed(line)) list.addItem(std::move(line));
    }
    list.setVisible(wasVisible);
    today_.ShowListCount();
}

bool Recipes::SaveMac(const std::string &name) {
    auto &list = v_.TmpList;
    list.setListIndex(-1);
    std::string content;
    for (const auto &e : list.entries()) {
        const auto line = text::trim(e.text);
        if (line.empty()) continue;
        content += line;
        content += text::CrLf;
    }
    try {
        files::writeAtomic(ingredientFile(name), content);
    } catch (const files::FileError &) {
        dialogs_.message({"Unable to save " + name + text::CrLf + text::CrLf +
                              "Please try again, making sure the name contains only letters, "
                              "numbers, or spaces, and does not contain any punctuation.",
                          "Error saving recipe...", platform::Buttons::OK, platform::Icon::None,
                          1});
        return false;
    }
    // Writing walks the list from first to last, which leaves the last entry selected.
    list.setListIndex(list.count() - 1);
    return true;
}

void Recipes::LoadRecipeText() {
    const std::string path = instructionFile(s_.CurrentRecipe);
    v_.EditorBox.setVisible(true);
    v_.menu.setEnabled("mu_ClipNotes", true);
    // Until the file is read the box holds nothing and takes no typing, so it never shows
    // another recipe's text and nothing typed can be saved over instructions unread.
    instructionsRead_ = false;
    v_.EditorBox.setText("");
    v_.EditorBox.setEnabled(false);
    s_.RecipeTextChanged = false;
    try {
        files::ensureExists(path);
    } catch (const files::FileError &) {
        // A folder that takes no new file: a missing file still reads as empty below.
    }
    v_.EditorBox.setText(files::readAll(path)); // a failed read is reported to the user
    v_.EditorBox.setEnabled(true);
    instructionsRead_ = true;
}

void Recipes::SaveRecipeText() {
    // Without a current recipe there is no file to write: the text stays typed and goes to
    // the recipe that is selected next.
    if (text::isBlank(s_.CurrentRecipe)) return;
    if (!instructionsRead_) return;
    std::string content(text::trim(v_.EditorBox.text()));
    content += text::CrLf;
    files::writeAtomic(instructionFile(s_.CurrentRecipe), content);
    s_.RecipeTextChanged = false;
}

void Recipes::placeStrayTyping(const std::string &recipe) {
    s_.RecipeTextChanged = false;
    if (recipe.empty()) return;
    // Read first: instructions that cannot be read are not replaced (the reading that
    // follows the selection reports why), and instructions there are replaced only when
    // the user says so.
    std::string existing;
    try {
        existing = files::readAll(instructionFile(recipe));
    } catch (const files::FileError &) {
        return;
    }
    const auto typed = text::trim(v_.EditorBox.text());
    const auto kept = text::trim(existing);
    if (!kept.empty() && kept != typed &&
        !ask("Replace the instructions of " + recipe + " with the text you typed?",
             "Replace instructions", 2))
        return;
    s_.CurrentRecipe = recipe;
    instructionsRead_ = true;
    SaveRecipeText();
}

void Recipes::saveChangedInstructions() {
    if (s_.RecipeTextChanged) SaveRecipeText();
}

} // namespace recipes
