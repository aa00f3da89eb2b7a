// The recipe collection as the main window shows it: the recipe files in File1, the
// selected recipe's instructions in EditorBox, and the commands that create, delete and
// rename recipes and move ingredient lists between a recipe and today's list.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "recipes/recipe_listing.h"
#include "recipes/recipe_names.h"
#include "shopping_list/today_list.h"

#include <functional>
#include <string>
#include <vector>

namespace recipes {

// The recipe name to use for a typed name. The caller's text becomes its trimmed form;
// characters that file names may not hold become "_" (for "*") or "-".
std::string NoIllegals(std::string &name);

// The controls of the main window that the recipe commands read and write.
struct RecipeView {
    ui::ListBox &File1;
    ui::TextBox &EditorBox;
    ui::ListBox &TmpList;
    ui::StatusBar &StatusBar1;
    ui::MenuBar &menu; // for enabling mu_ClipNotes
};

// The run-wide values the recipe commands read and write.
struct RecipeState {
    const std::string &DataPath;
    const std::string &CurrentListName;
    std::string &CurrentRecipe;
    bool &RecipeTextChanged;
};

class Recipes {
  public:
    Recipes(RecipeView view, RecipeState state, platform::Dialogs &dialogs,
            shopping_list::TodayList &today)
        : v_(view), s_(state), dialogs_(dialogs), today_(today) {
        // File1 is refilled whole from the folder and never tested for duplicates.
        v_.File1.setTrimmedIndex(false);
    }

    // Recipe files.
    void ReadMac(const std::string &name);
    bool SaveMac(const std::string &name); // false when the save failed (and was reported)
    void LoadRecipeText();
    void SaveRecipeText();

    // File1: every "NAME.rcp" of the data folder, in the order a file list shows them.
    void refreshFile1();
    // Start-up's reading of the data folder, for the first listing of File1.
    void takeFolderScan(files::FolderScan scan) { listing_.takeScan(std::move(scan)); }
    void takeFolderScan(RecipeListing::Prepared prepared) {
        listing_.takePrepared(std::move(prepared));
    }
    // The reading of the data folder File1 is listed from, for other uses of the folder.
    files::HeldFolderScan &dataFolderScan() { return listing_.folderScan(); }
    // A reading of the data folder to make on another thread (with the listing made from
    // it there when the recipe files changed), and its taking in on this one.
    std::function<RecipeListing::ReadingAside()> readingAside() const {
        return [folder = s_.DataPath, held = listing_.heldEntries()] {
            return RecipeListing::readAside(folder, held);
        };
    }
    void takeReadingAside(RecipeListing::ReadingAside reading) {
        listing_.takeReadingAside(std::move(reading));
    }
    // Whether the recipe listing held is the data folder's now: asked before the
    // application writes or removes a recipe's ingredient file itself, and told to
    // recipeFileChanged after, so File1 takes that one name without a new listing.
    bool listingCurrent();
    void recipeFileChanged(const std::string &name, bool present, bool listingWasCurrent);
    // refreshFile1 when the data folder's recipe files are not those File1 shows;
    // whether they were not.
    bool refreshFile1IfChanged();
    // The entry of File1 for a recipe name (same case), -1 when there is none.
    int indexOfRecipe(const std::string &name) const;

    // A selection in File1 (click or arrow key), and selecting a recipe by its name.
    void File1_Click();
    void selectRecipe(const std::string &name);

    // Recipe commands.
    void newRecipe();
    void deleteRecipe();
    void renameRecipe();
    void getIngredientList();
    void saveIngredientList();

    // Whether a recipe of that name exists already; when it does, the user is told and
    // must choose another name.
    bool refuseNameInUse(const std::string &name);

    // Typed instructions that are not yet in a file: written now when a recipe is current
    // (on leaving the recipe view or the application).
    void saveChangedInstructions();

    std::string ingredientFile(const std::string &name) const {
        return recipes::ingredientFile(s_.DataPath, name);
    }
    std::string instructionFile(const std::string &name) const {
        return recipes::instructionFile(s_.DataPath, name);
    }

  private:
    // File1 shows the names the listing holds.
    void showListing();
    // File1 lets go of the listing's names before the listing changes them, so they are
    // moved rather than copied; it shows them again with showListing.
    void letGoOfListing();
    void inform(const std::string &message);
    bool ask(const std::string &question, const std::string &title, int defaultButton);
    void setRecipePanel(const std::string &text);
    // Text typed while no recipe was current, placed in `recipe`'s instructions as the
    // selection of `recipe` does it.
    void placeStrayTyping(const std::string &recipe);

    RecipeView v_;
    RecipeState s_;
    platform::Dialogs &dialogs_;
    shopping_list::TodayList &today_;
    // The current recipe's instruction file has been read into EditorBox: only then may
    // the box's text be written to it.
    bool instructionsRead_ = false;
    RecipeListing listing_;
    unsigned long File1Version_ = 0; // the listing File1 holds
    bool File1Shown_ = false;        // File1 shows the listing's names
};

// The recipe names of a folder listing (file names as listFolder gives them), sorted as
// File1 shows them.
std::vector<std::string> recipeFileNames(const std::vector<std::string> &folderListing);

} // namespace recipes
