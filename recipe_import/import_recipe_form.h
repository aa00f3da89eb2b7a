// The "Import Recipe from Web Page" window: reads a recipe from a web address or a saved
// page, shows what it found for review (each ingredient line beside the catalogue item it
// was matched to), and saves it as a recipe of the collection.
#pragma once

#include "catalogue/item_index.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/downloader.h"
#include "platform/progress_bar.h"
#include "platform/window.h"
#include "recipe_import/import_files.h"
#include "recipe_import/imported_recipe.h"
#include "recipes/recipes.h"

#include <functional>
#include <string>
#include <vector>

namespace recipe_import {

class ImportRecipeForm : public ui::Window {
  public:
    struct Services {
        platform::Forms &forms;
        platform::Downloader &downloader;
        const std::string &dataPath;
        recipes::Recipes &recipes;
        // The catalogue's items, as the find box searches them.
        std::function<const catalogue::ItemIndex &()> catalogueIndex;
        // After a save: shows the new recipe selected in the recipe view.
        std::function<void(const SavedRecipe &)> saved;
    };

    ImportRecipeForm(platform::Dialogs &dialogs, Services services);

    ui::TextBox AddressEd{"AddressEd"};
    ui::Button BrowseBtn{"BrowseBtn"};
    ui::Button ReadBtn{"ReadBtn"};
    ui::ProgressBar ReadProgress{"ReadProgress"};
    ui::Button StopBtn{"StopBtn"};
    ui::TextBox NameEd{"NameEd"};
    ui::Label MatchLabel{"MatchLabel"};
    ui::ListBox IngredientList{"IngredientList", false};
    ui::TextBox SearchEd{"SearchEd"};
    ui::ListBox SearchList{"SearchList", false};
    ui::Button UseItemBtn{"UseItemBtn"};
    ui::Button SpecialBtn{"SpecialBtn"};
    ui::Button LeaveOutBtn{"LeaveOutBtn"};
    ui::TextBox InstructionsEd{"InstructionsEd"};
    ui::Button SaveBtn{"SaveBtn"};
    ui::Button CancelBtn{"CancelBtn"};

    // The menu command: shows the window. With an address (a page dropped on the main
    // window), that address is read at once.
    void open(const std::string &address = {});
    // Whether an address names something this window reads: an http or https address,
    // or a saved page (.html, .htm).
    static bool isImportable(const std::string &address);
    void close();

    // ReadBtn: reads the page that AddressEd names.
    void read();
    // SaveBtn: writes the recipe's files; nothing when it cannot.
    void save();

    // One ingredient line under review and what it becomes on the recipe's list.
    struct Line {
        enum class Kind { Item, Special, LeftOut };
        std::string text;    // as the page gives it
        std::string cleaned; // the name it is about
        Kind kind = Kind::Special;
        std::string entry; // "Category° Item" or "special° name"; empty when left out
    };
    const std::vector<Line> &lines() const { return lines_; }

  private:
    void chooseFile();
    void pageArrived(const std::string &bytes, const std::string &where);
    // `typed` is the path as the user gave it, which the recipe names as its source.
    void readFile(const std::string &path, const std::string &typed);
    void show(ImportedRecipe recipe, const std::string &source);
    void clearReview();
    void downloading(bool on);
    void warn(const std::string &message);
    void refreshLines();
    void lineSelected();
    void search();
    void useItem();
    void makeSpecial();
    void leaveOut();
    Line *currentLine();
    const catalogue::ItemIndex &index();

    Services s_;
    ImportedRecipe recipe_;
    std::string source_;
    std::vector<Line> lines_;
};

} // namespace recipe_import
