// The main window as a model: its controls, menus and toolbar, and the handlers of the
// events the user raises on them, connected under their names. The handlers route; the
// subsystems (catalogue, today's list, recipes, exchange) do the work. The Qt window and the
// headless driver both raise the events.
#pragma once

#include "app/screen_memory.h"
#include "app/title_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/find_window.h"
#include "exchange/exchange.h"
#include "output/output_commands.h"
#include "output/phone_commands.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "recipe_import/import_recipe_form.h"
#include "recipes/recipes.h"
#include "settings/config_record.h"
#include "settings/globals.h"
#include "shopping_list/today_list.h"
#include "undo/history.h"
#include "web/config_form.h"
#include "web/web_pages.h"

#include <string>
#include <vector>

class MainScreen : public ui::Window {
  public:
    MainScreen(platform::Platform &platform, std::string applicationFolder);

    // --- Controls (the form and the menu come with the window) ---
    ui::Toolbar Toolbar1{"Toolbar1"};
    ui::ListBox StdList{"StdList", true};
    ui::ListBox CatList{"CatList", true};
    ui::ListBox TmpList{"TmpList", true, true};
    ui::TextBox EditorBox{"EditorBox"};
    ui::Frame MacroFrame{"MacroFrame"};
    ui::Button NewRecipeButton{"NewRecipeButton"};
    ui::Button DeleteRecipe{"DeleteRecipe"};
    ui::Button SaveMacro{"SaveMacro"};
    ui::Button RunMacro{"RunMacro"};
    ui::Button btn_Web1{"btn_Web1"};
    ui::Button btn_WebIndex{"btn_WebIndex"};
    ui::Button btn_PageStyle{"btn_PageStyle"};
    ui::Label Label2{"Label2"};
    ui::ListBox File1{"File1", false};
    ui::Frame MoveBox{"MoveBox"};
    ui::Button ChangeName{"ChangeName"};
    ui::Button DeleteItem{"DeleteItem"};
    ui::Button MoveCancel{"MoveCancel"};
    ui::TextBox MoveEd{"MoveEd"};
    ui::Label Label1{"Label1"};
    ui::TextBox CatEdit{"CatEdit"};
    ui::TextBox StdEdit{"StdEdit"};
    ui::TextBox TmpEdit{"TmpEdit"};
    ui::StatusBar StatusBar1{"StatusBar1"};

    // The opening title window.
    TitleWindow GC_QM_Splash;

    // --- State ---
    Globals g;
    ConfigRecord config;
    catalogue::Catalogue catalogue;
    shopping_list::TodayList today;
    exchange::Exchange exchange;
    recipes::Recipes recipes;
    output::Output output;
    // Today's list on a phone: its codes in PhoneForm, and its phone page.
    output::Phone phone;

    // The find box ("Find Item..."), over this window.
    catalogue::FindWindow FindForm;
    // "Import Recipe from Web Page...": a recipe read from a page, reviewed, then saved.
    recipe_import::ImportRecipeForm ImportRecipeForm;
    web::WebPages webPages;
    // The web page style window, shown modally by "Adjust Web Page Style".
    ConfigForm styleWindow;
    // The history of changes behind Edit > Undo and Redo.
    ScreenMemory screenMemory{*this};
    undo::History history;
    bool ended() const { return ended_; }

    // --- Handlers (connected under these names) ---
    void Form_Load();
    void Form_Unload();
    // The end a signal or the session's end asks for: the close box's saves, with no
    // question and no dialog, since no one may be there to answer. Returns the reports
    // of the saves that failed.
    std::vector<std::string> endUnattended();
    void Form_Resize();
    void MU_File_Exit_Click();
    // A toolbar button runs the menu item its key names in the current view; a key
    // whose item has no command yet is not handled.
    void Toolbar1_ButtonClick(ui::EventArgs &args);
    void CatList_Click();
    void CatList_DblClick();
    void CatList_KeyPress(int character);
    void StdList_Click();
    void StdList_DblClick();
    void StdList_KeyPress(int character);
    void StdList_MouseDown(int button);
    void TmpList_DblClick();
    void TmpList_KeyDown(int keyCode);
    void TmpList_MouseDown(int button);
    void File1_KeyDown(int keyCode);
    void File1_MouseDown(int button);
    void EditorBox_Change();
    void TmpList_ItemCheck(ui::EventArgs &args);
    // A file or address dropped on the window: a web page (.html, .htm, http, https) is
    // imported as a recipe. False when it is not one.
    bool dropped(const std::string &address);

    // Commands that serve both views tell them apart by whether File1 is shown, which it
    // is exactly when its frame is.
    bool recipeView() const { return MacroFrame.visible() && File1.visible(); }

    // Browser, help and About box.
    void RunBrowser(const std::string &address);
    void MU_BrowseDefault_Click();
    void MU_HostBrowse_Click();
    void MU_Inst_Click();
    void MU_About_Click();
    void mu_Configuration_Click();

    // --- Window operations ---
    void AdjustFonts();
    void ClearToolTips();
    void SaveConfig();

    // --- Saving as you go and changes on disk (shared_folder.cpp) ---
    // Looks at the data files now, as a notice of a change on disk makes it do: merges
    // today's list, conflict copies of it, reloads the catalogue and the recipes that
    // changed. True when anything was brought in from disk.
    bool pickUpChangesOnDisk();
    // Called whenever data changed on disk has replaced what the window held: what was
    // done before can no longer be undone over it.
    std::function<void()> onDataReloadedFromDisk;
    // Reports the saves the file layer failed to write in the background, with the error
    // a save at once would have shown, and shows the catalogue as its files hold it.
    void reportFailedWrites();

  private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
    // The names a screen reader gives the controls that show no caption of their own.
    void nameControls();
    void connectHandlers();
    void connectWebHandlers();
    // Connects a handler whose command changes data: it runs as one step of the history.
    void connectUndoable(const std::string &handler, const char *caption,
                         std::function<void()> command);
    void showHistory();
    // Starts the help viewer at `page` of the help (relative to the data folder).
    void showHelp(const std::string &page);
    // Where the help viewer lies: beside the running program.
    std::string helpViewerFolder() const;
    // The menu item a toolbar key runs in the current view; nothing for an unknown key.
    const char *toolbarMenuItem(const std::string &key) const;
    void showItemLists();
    void showRecipeCollection();
    // After an import: the new recipe selected in the recipe view, as New Recipe leaves it.
    void importSaved(const recipe_import::SavedRecipe &saved);
    void toggleBoldFonts();
    void toggleToolbar();
    void toggleToolTips();
    void LoadConfig();
    void setOptionChecks();
    void leaveAfterSavingList();
    // Writes typed instructions before the program ends; false when they could not be
    // written and the user chose to stay.
    bool saveInstructionsBeforeLeaving();

    // Saving as you go and changes on disk (shared_folder.cpp).
    void keepInStepWithDisk();
    void watchDataFiles();
    void saveListInBackground();
    void saveInstructionsSoon();
    void saveInstructionsInBackground();
    void mergeConflictCopies();
    bool reloadChangedCatalogue();
    void showCatalogueFromDisk();
    // Looks for failed background saves once the writes are done (background_saves.cpp).
    void checkWritesSoon();
    bool reloadChangedRecipes();
    void dataReloadedFromDisk();
    struct DiskState {
        files::Stamp categories, items;
        unsigned long catalogueChanges = 0; // the catalogue's own count when last looked
        std::string instructionsOf;         // the recipe whose instruction file `instructions` is
        files::Stamp instructions;
        std::vector<std::string> declinedCopies; // conflict copies the user chose to keep
        bool reportedFailure = false;            // one report while background saves fail
        bool looking = false;                    // a look at the files is under way
    } disk_;

    platform::Platform &platform_;
    std::string applicationFolder_;
    bool ended_ = false;
};
