// The handlers of the main window, connected under their names, and how the toolbar
// reaches the menu's commands. They route; the subsystems do the work.
#include "app/main_screen.h"

#include <algorithm>

namespace {

// Toolbar keys and the menu items whose commands they run.
struct ToolbarRoute {
    // Matched exactly against the clicked button's key in toolbarMenuItem. The first route with
    // that key wins.
    const char *key;
    // The menu item that menu.choose runs in the item view. It is also used in the recipe view
    // when there is no recipe-view item.
    const char *menuItem;
    const char *recipeViewMenuItem; // used instead when the recipe view is shown
};

// Only Print and ClipBoard change their command with the view. No route has an empty key, so the
// toolbar's empty entries find nothing.
constexpr ToolbarRoute toolbarRoutes[] = {
    {"NewCat", "mu_NewCategory", nullptr},
    {"NewItem", "mu_NewItem", nullptr},
    {"Special", "mu_OneTime", nullptr},
    {"Open", "mu_SelectList", nullptr},
    {"Clear", "mu_ClearList", nullptr},
    {"Print", "Menu_Print", "mu_PrintRecipe"},
    {"ClipBoard", "mu_ClipBoard", "mu_ClipNotes"},
    {"Help", "MU_Inst", nullptr},
    {"Web", "MU_BrowseDefault", nullptr},
    {"Recipes", "mu_ShowRecipeCollection", nullptr},
    {"Items", "mu_ShowItemLists", nullptr},
};

// Compared with the code the event passes. Enter serves both the KeyPress and KeyDown handlers,
// Delete only TmpList_KeyDown, and RightButton every MouseDown handler.
constexpr int Enter = 13, Delete = 46, RightButton = 2;
constexpr int KeyEnd = 35, KeyHome = 36, KeyUp = 38, KeyDown = 40;

} // namespace

// A plain connect runs its command directly, and a handler may still record a history step itself,
// as CatList_DblClick does. connectUndoable makes each run one history step under its caption,
// which the Edit menu then shows.
void MainScreen::connectHandlers() {
    connect("Form_Load", [this] { Form_Load(); });
    connect("Form_Unload", [this] { Form_Unload(); });
    connect("Form_Resize", [this] { Form_Resize(); });
    // The whole EventArgs is passed so that the handler can set args.handled.
    connect("Toolbar1_ButtonClick", [this](ui::EventArgs &a) { Toolbar1_ButtonClick(a); });

    connect("CatList_Click", [this] { CatList_Click(); });
    connect("CatList_DblClick", [this] { CatList_DblClick(); });
    connect("CatList_KeyPress", [this](ui::EventArgs &a) { CatList_KeyPress(a.code); });
    connect("StdList_Click", [this] { StdList_Click(); });
    connect("StdList_DblClick", [this] { StdList_DblClick(); });
    connect("StdList_KeyPress", [this](ui::EventArgs &a) { StdList_KeyPress(a.code); });
    connect("StdList_MouseDown", [this](ui::EventArgs &a) { StdList_MouseDown(a.code); });
    connect("TmpList_DblClick", [this] { TmpList_DblClick(); });
    connect("TmpList_KeyDown", [this](ui::EventArgs &a) { TmpList_KeyDown(a.code); });
    connect("TmpList_MouseDown", [this](ui::EventArgs &a) { TmpList_MouseDown(a.code); });

    // The Edit Item box's buttons. Change Name and Delete are history steps, while Cancel is
    // connected without one.
    connectUndoable("ChangeName_Click", "Edit Item", [this] { catalogue.changeName(); });
    connectUndoable("DeleteItem_Click", "Delete Item", [this] { catalogue.deleteFromEditBox(); });
    connect("MoveCancel_Click", [this] { catalogue.cancelEdit(); });

    connect("MU_File_Exit_Click", [this] { MU_File_Exit_Click(); });
    connect("mu_ShowItemLists_Click", [this] { showItemLists(); });
    connect("mu_ShowRecipeCollection_Click", [this] { showRecipeCollection(); });
    connect("mu_FontToggle_Click", [this] { toggleBoldFonts(); });
    connect("mu_ToolbarToggle_Click", [this] { toggleToolbar(); });
    connect("MU_TT_Click", [this] { toggleToolTips(); });

    // Recipes: the menu items and the picture buttons of the recipe view run the same
    // commands (the web buttons' are with the web commands).
    connect("File1_Click", [this] { recipes.File1_Click(); });
    // Keys and mouse buttons are filtered in MainScreen before the recipe commands run.
    connect("File1_KeyDown", [this](ui::EventArgs &a) { File1_KeyDown(a.code); });
    connect("File1_MouseDown", [this](ui::EventArgs &a) { File1_MouseDown(a.code); });
    connect("EditorBox_Change", [this] { EditorBox_Change(); });
    // Each loop connects the menu item and the picture button to one command with one caption, so
    // either of them gives the same undoable step.
    for (const char *name : {"mu_NewRecipe_Click", "NewRecipeButton_Click"})
        connectUndoable(name, "New Recipe", [this] { recipes.newRecipe(); });
    for (const char *name : {"mu_DeleteRecipe_Click", "DeleteRecipe_Click"})
        connectUndoable(name, "Delete Recipe", [this] { recipes.deleteRecipe(); });
    for (const char *name : {"mu_SaveIngredientList_Click", "SaveMacro_Click"})
        connectUndoable(name, "Save Ingredient List", [this] { recipes.saveIngredientList(); });
    for (const char *name : {"mu_GetIngredientList_Click", "RunMacro_Click"})
        connectUndoable(name, "Get Ingredient List", [this] { recipes.getIngredientList(); });
    connectUndoable("mu_ReNameRecipe_Click", "Re-Name Recipe", [this] { recipes.renameRecipe(); });
    // The form's save is recorded as "Import Recipe" through the callback the constructor gives
    // it, not here.
    connect("mu_ImportRecipe_Click", [this] { ImportRecipeForm.open(); });

    connectUndoable("mu_SelectList_Click", "Select List", [this] { today.selectList(); });
    connectUndoable("mu_ClearList_Click", "Clear List", [this] { today.clearList(); });
    connectUndoable("mu_OneTime_Click", "One-Time Item", [this] { today.addOneTimeItem(); });
    connect("TmpList_ItemCheck", [this](ui::EventArgs &a) { TmpList_ItemCheck(a); });
    connect("mu_FindItem_Click", [this] { FindForm.open(); });

    connectUndoable("mu_NewCategory_Click", "New Category", [this] { catalogue.newCategory(); });
    connectUndoable("mu_EditCategory_Click", "Edit Category", [this] { catalogue.editCategory(); });
    connectUndoable("mu_DeleteCategory_Click", "Delete Category",
                    [this] { catalogue.deleteCategory(); });
    connectUndoable("mu_NewItem_Click", "New Item", [this] { catalogue.newItem(); });
    connect("mu_EditItem_Click", [this] { catalogue.openEditBox(); });
    connectUndoable("mu_DeleteItem_Click", "Delete Item", [this] { catalogue.deleteItem(); });
    connectUndoable("MU_Purge_Click", "Purge", [this] { catalogue.purgeOrphans(); });
    connect("mu_DataInformation_Click", [this] { catalogue.dataInformation(); });
    connect("mu_export_Click", [this] { exchange.exportCatalogue(); });
    connectUndoable("MU_Import_Click", "Import", [this] { exchange.importCatalogue(); });

    // Undo and redo move through the history and are not recorded as steps themselves.
    connect("mu_Undo_Click", [this] { history.undo(); });
    connect("mu_Redo_Click", [this] { history.redo(); });

    connect("Menu_Print_Click", [this] { output.Menu_Print_Click(); });
    connect("MU_LP_Click", [this] { output.MU_LP_Click(); });
    connect("mu_Print2Columns_Click", [this] { output.mu_Print2Columns_Click(); });
    connect("mu_PrintLonger_Click", [this] { output.mu_PrintLonger_Click(); });
    connect("mu_PrintShorter_Click", [this] { output.mu_PrintShorter_Click(); });
    connect("mu_ClipBoard_Click", [this] { output.mu_Clipboard_Click(); });
    connect("mu_PrintRecipe_Click", [this] { output.mu_PrintRecipe_Click(); });
    connect("mu_ClipNotes_Click", [this] { output.mu_ClipNotes_Click(); });
    // The current view is passed, so the preview follows whichever view is shown.
    connect("mu_PrintPreview_Click", [this] { output.mu_PrintPreview_Click(recipeView()); });
    connect("mu_ListToPhone_Click", [this] { phone.mu_ListToPhone_Click(); });
    connect("mu_MakePhonePage_Click", [this] { phone.mu_MakePhonePage_Click(); });
}

// Linear search of toolbarRoutes. For example, "Print" gives "mu_PrintRecipe" in the recipe view
// and "Menu_Print" in the item view, "Help" gives "MU_Inst" in both, and an unlisted key gives
// nullptr.
const char *MainScreen::toolbarMenuItem(const std::string &key) const {
    for (const auto &r : toolbarRoutes)
        if (key == r.key)
            return r.recipeViewMenuItem && recipeView() ? r.recipeViewMenuItem : r.menuItem;
    return nullptr;
}

// args.handled takes whatever menu.choose returns for the routed item.
void MainScreen::Toolbar1_ButtonClick(ui::EventArgs &args) {
    // An unknown key does nothing, which is its whole command.
    if (const char *item = toolbarMenuItem(args.key)) args.handled = menu.choose(item);
}

void MainScreen::CatList_Click() {
    catalogue.categorySelected();
}

// Moving an item is a step of the history only while the "Edit Item" box is open; otherwise
// this only selects the category.
void MainScreen::CatList_DblClick() {
    history.record("Move Item", [this] { catalogue.moveItem(); });
}

void MainScreen::CatList_KeyPress(int character) {
    // Enter does what a double-click does.
    if (character == Enter) history.record("Move Item", [this] { catalogue.moveItem(); });
}

// Selecting an item also refreshes the list count.
void MainScreen::StdList_Click() {
    catalogue.itemSelected();
    today.ShowListCount();
}

void MainScreen::StdList_DblClick() {
    history.record("Add to List", [this] { today.addSelectedItem(); });
}

void MainScreen::StdList_KeyPress(int character) {
    if (character == Enter) history.record("Add to List", [this] { today.addSelectedItem(); });
}

// Opening the Edit Item box is not a history step. Its buttons record their own steps.
void MainScreen::StdList_MouseDown(int button) {
    if (button == RightButton) catalogue.openEditBox();
}

void MainScreen::TmpList_DblClick() {
    history.record("Remove Entry", [this] { today.removeCurrent(); });
}

// Delete and Enter act on the current entry. Any other key does nothing.
void MainScreen::TmpList_KeyDown(int keyCode) {
    if (keyCode == Delete)
        history.record("Remove Entry", [this] { today.removeCurrent(); });
    else if (keyCode == Enter)
        history.record("Modify Entry", [this] { today.modifyCurrent(true); });
}

void MainScreen::TmpList_MouseDown(int button) {
    // The right-click path passes false to modifyCurrent, whereas Enter passes true.
    if (button == RightButton)
        history.record("Modify Entry", [this] { today.modifyCurrent(false); });
}

// The user ticked or unticked an entry in its tick box.
void MainScreen::TmpList_ItemCheck(ui::EventArgs &args) {
    // Only the key "1" counts as ticked, and any other key unticks. args.code is the entry index
    // given to setTicked.
    const bool on = args.key == "1";
    history.record(on ? "Tick Entry" : "Untick Entry", [&] { TmpList.setTicked(args.code, on); });
}

// The command is moved into the handler. Each run then hands it to history.record with the
// caption, so every run becomes its own step.
void MainScreen::connectUndoable(const std::string &handler, const char *caption,
                                 std::function<void()> command) {
    connect(handler,
            [this, caption, command = std::move(command)] { history.record(caption, command); });
}

// The Edit menu names the steps that undo and redo would apply.
void MainScreen::showHistory() {
    // Both states are read first, so each caption and its enabled state come from the same moment.
    const bool canUndo = history.canUndo(), canRedo = history.canRedo();
    // For example, with "Delete Item" at the top of the undo side, the item reads "Undo Delete
    // Item". With nothing to undo it reads plain "Undo".
    menu.setCaption("mu_Undo", canUndo ? "Undo " + history.undoCaption() : "Undo");
    menu.setEnabled("mu_Undo", canUndo);
    menu.setCaption("mu_Redo", canRedo ? "Redo " + history.redoCaption() : "Redo");
    menu.setEnabled("mu_Redo", canRedo);
}

// An arrow key, Home or End moves the current recipe as a click on it would.
void MainScreen::File1_KeyDown(int keyCode) {
    // An empty list gives last == -1 and returns before any index is used.
    const int last = File1.count() - 1;
    if (last < 0) return;
    const int current = File1.listIndex();
    int next = current;
    switch (keyCode) {
    case KeyUp:
        // With no selection (-1), Up goes to the first recipe. Otherwise it stops at 0: from index
        // 0, max(-1, 0) is 0.
        next = current < 0 ? 0 : std::max(current - 1, 0);
        break;
    case KeyDown:
        // With no selection, Down also reaches 0, since min(0, last) is 0. At the end it stays
        // put: with 5 recipes, index 4 gives min(5, 4) = 4.
        next = std::min(current + 1, last);
        break;
    case KeyHome:
        next = 0;
        break;
    case KeyEnd:
        next = last;
        break;
    // Other keys never reach File1_Click.
    default:
        return;
    }
    // Pressing Up at the top or Down at the bottom leaves the index unchanged. This line then
    // avoids reloading the same recipe.
    if (next == current) return;
    // The index is set before File1_Click, because File1_Click acts on the recipe selected at that
    // point.
    File1.setListIndex(next);
    recipes.File1_Click();
}

void MainScreen::File1_MouseDown(int button) {
    if (button == RightButton) recipes.renameRecipe();
}

void MainScreen::EditorBox_Change() {
    // The flag marks the instructions as changed, so a later save knows it has something to write.
    // saveInstructionsSoon schedules that save.
    g.RecipeTextChanged = true;
    saveInstructionsSoon();
}

// Returns false when the import form cannot import the address, leaving the drop to the caller.
// Returns true once the form is open on it.
bool MainScreen::dropped(const std::string &address) {
    if (!recipe_import::ImportRecipeForm::isImportable(address)) return false;
    ImportRecipeForm.open(address);
    return true;
}

void MainScreen::importSaved(const recipe_import::SavedRecipe &saved) {
    // In the recipe view only the list needs reloading. showRecipeCollection already ends by
    // refreshing File1.
    if (recipeView())
        recipes.refreshFile1();
    else
        showRecipeCollection();
    // Selected last, once File1 holds the new recipe's name.
    recipes.selectRecipe(saved.name);
}
