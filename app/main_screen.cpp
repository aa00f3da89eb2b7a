/*
 * Builds the main window and ties its parts together. The constructor gives each subsystem
 * references to the window's controls and to fields of g and config. Its callbacks lead back into
 * MainScreen, through SaveConfig, RunBrowser, showHelp, importSaved and history.record. The body
 * then places the controls, builds the menus and toolbar, names the controls, connects the
 * handlers and adds the child windows. Last, it hooks the history's notifications and the
 * catalogue's background saves. The item names, toolbar keys and handler names made here are the
 * ones the command routing looks up.
 */
#include "app/main_screen.h"

// The subsystems receive controls that are placed and sized only later, in buildControls, so they
// must not depend on layout while being constructed.
MainScreen::MainScreen(platform::Platform &platform, std::string applicationFolder)
    : ui::Window("MainScreen", platform.dialogs), GC_QM_Splash(platform.dialogs),
      catalogue({CatList, StdList, TmpList, CatEdit, StdEdit, TmpEdit, MoveBox, MoveEd, form},
                platform.dialogs, g.DataPath),
      today({TmpList, StdList, CatEdit, StatusBar1}, {g.CurrentListFile, g.CurrentListName},
            platform.dialogs, catalogue),
      exchange({form}, platform.dialogs, g.DataPath, catalogue),
      recipes({File1, EditorBox, TmpList, StatusBar1, menu},
              {g.DataPath, g.CurrentListName, g.CurrentRecipe, g.RecipeTextChanged},
              platform.dialogs, today),
      output({TmpList, EditorBox, form, menu},
             {g.DataPath, g.CurrentListName, g.HostName, g.CurrentRecipe, config}, platform,
             [this] { SaveConfig(); }),
      phone(TmpList, g, config, platform),
      FindForm(platform.dialogs, platform.forms, catalogue, {CatList, StdList, MoveBox},
               [this](std::string_view category, std::string_view item) {
                   // Adding an item from the find box is one undoable "Add to List" step.
                   history.record("Add to List", [&] { today.addFromCatalogue(category, item); });
               }),
      ImportRecipeForm(
          platform.dialogs,
          {platform.forms, platform.downloader, g.DataPath, recipes,
           [this]() -> const catalogue::ItemIndex & { return FindForm.index(); },
           [this](const recipe_import::SavedRecipe &saved) { importSaved(saved); },
           [this](const std::function<void()> &save) { history.record("Import Recipe", save); }}),
      webPages({File1, form, StatusBar1}, {g.DataPath, g.CurrentRecipe, g.PageFolder, config},
               platform.dialogs, [this](const std::string &address) { RunBrowser(address); }),
      styleWindow(platform.dialogs, platform.forms, g.DataPath, config,
                  {[this](const std::string &address) { RunBrowser(address); },
                   [this](const std::string &page) { showHelp(page); }}),
      history(screenMemory, TmpList, platform.dialogs,
              {[](const std::string &path) -> std::size_t {
                   // The catalogue files and their work and delivered copies hold records.
                   const auto name = path.substr(path.rfind('/') + 1);
                   // Record size by file name. For example, "/data/std_item.dat" gives the name
                   // "std_item.dat" and 60. A path without '/' gives rfind npos, and npos + 1 is
                   // 0, so the whole path is tested. Any other name gives 0.
                   if (name.starts_with("category.")) return 30;
                   if (name.starts_with("std_item.")) return 60;
                   return 0;
               },
               // List files are saved again soon after every change of today's list.
               [](const std::string &path) { return path.ends_with(".gcl"); }}),
      platform_(platform), applicationFolder_(std::move(applicationFolder)) {
    // The toolbar's buttons must exist before nameControls, which looks them up by key to set
    // their captions.
    buildControls();
    buildMenus();
    buildToolbar();
    nameControls();
    connectHandlers();
    connectWebHandlers();
    // Each of these forms is registered as a child window of this one.
    addWindow(GC_QM_Splash);
    addWindow(FindForm);
    addWindow(ImportRecipeForm);
    addWindow(styleWindow);
    addWindow(output.preview);
    addWindow(phone.PhoneForm);
    // The Edit menu's undo and redo captions follow every change of the history.
    history.changed.connect([this] { showHistory(); });
    // When the history puts files back, today's list claims its file again if that file is among
    // them.
    history.onFilesPutBack = [this](const std::vector<std::string> &paths) {
        for (const auto &p : paths)
            if (p == g.CurrentListFile) today.ownListFile();
    };
    // After a save in the background, the window polls until the writes finish, then reports any
    // failure.
    catalogue.onSavedInBackground([this] { checkWritesSoon(); });
}

void MainScreen::buildControls() {
    const ui::Font font;          // the window's design font
    // While this is set, placed controls go inside that frame. Their positions count within the
    // frame, as File1's does in Form_Resize.
    ui::Control *frame = nullptr; // the frame the controls placed next stand in
    // A null tip leaves the tool tip unset. hasFont false keeps the control's own font, as for the
    // toolbar and the picture buttons.
    auto place = [&](ui::Control &c, ui::Twips l, ui::Twips t, ui::Twips w, ui::Twips h,
                     const char *tip, bool hasFont = true) {
        c.setBounds(l, t, w, h);
        if (tip) c.setToolTip(tip);
        if (hasFont) c.setFont(font);
        add(c, frame);
    };
    form.setCaption("Grocella!");
    // The same bounds as ConfigRecord's defaults for WinLeft, WinTop, WinWidth and WinHeight.
    form.setBounds(1, 1, 8715, 6465);

    place(Toolbar1, 0, 0, 8595, 420, nullptr, false);
    place(StdList, 0, 960, 3735, 3060, "Double-click to add to list, right-click to edit");
    place(CatList, 0, 4440, 3735, 1380, "Click a category to display the line items");
    place(TmpList, 3720, 960, 1215, 2760,
          "Right-click to modify item, DEL to remove, check if special");
    place(EditorBox, 0, 3480, 3615, 735,
          "Type recipe instructions here (right-click to cut & paste)");
    EditorBox.multiLine = true;
    // The window starts in the item view. showRecipeCollection shows the editor and the recipe
    // frame.
    EditorBox.setVisible(false);
    place(MacroFrame, 0, 960, 3735, 1215, nullptr);
    MacroFrame.setVisible(false);
    frame = &MacroFrame;
    place(NewRecipeButton, 120, 120, 375, 375, "Start a new recipe", false);
    place(DeleteRecipe, 480, 120, 375, 375, "Delete recipe", false);
    place(SaveMacro, 960, 120, 375, 375, "Save your shopping list as ingredients for this recipe",
          false);
    place(RunMacro, 1320, 120, 375, 375,
          "Paste the ingredients for this recipe to your shopping list", false);
    place(btn_Web1, 1800, 120, 375, 375, "Make a web page for current recipe", false);
    place(btn_WebIndex, 2160, 120, 375, 375, "Make an index page for all your recipe pages", false);
    place(btn_PageStyle, 2640, 120, 375, 375, "Adjust web page style settings", false);
    place(Label2, 0, 600, 2055, 240, nullptr);
    Label2.setCaption("Available Recipes");
    place(File1, 0, 840, 2055, 285, "Right-click to rename");
    // Cleared so that MoveBox is added to the window itself, not inside MacroFrame.
    frame = nullptr;
    place(MoveBox, 0, 960, 3735, 3060, nullptr);
    MoveBox.setCaption("Edit Item");
    MoveBox.setVisible(false);
    frame = &MoveBox;
    place(ChangeName, 120, 360, 1455, 375, "Change the name of this item");
    ChangeName.setCaption("Change Name");
    place(DeleteItem, 1680, 360, 975, 375, "Delete this item");
    DeleteItem.setCaption("Delete");
    place(MoveCancel, 2760, 360, 855, 375, "Quit with no changes");
    MoveCancel.setCaption("Cancel");
    place(MoveEd, 120, 840, 3495, 195, nullptr);
    MoveEd.maxLength = 30;
    place(Label1, 120, 1200, 3495, 615, nullptr);
    Label1.setCaption(
        "Double-click the category (on the list below) where you want this item to appear...");
    frame = nullptr;
    // These three boxes are hidden before being placed with zero size.
    for (auto *hidden : {&CatEdit, &StdEdit, &TmpEdit})
        hidden->setVisible(false);
    place(CatEdit, 0, 0, 0, 0, "category edit box");
    CatEdit.setText("keep me!");
    place(StdEdit, 0, 0, 0, 0, "line item edit box");
    StdEdit.setText("keep me!");
    place(TmpEdit, 0, 0, 0, 0, "today's list edit box");
    place(StatusBar1, 0, 0, 8595, 300, nullptr);
    StatusBar1.panels = {{"sb_cat", "(No Recipe Selected)", "(No Recipe Selected)"},
                         {"sb_today", "Today's List", "Today's List"},
                         {"", "11/12/2002", ""}};
}

// add returns the new item, and a null parent makes it top-level. The optional last text is its
// shortcut. Each item's name plus "_Click" is the handler name connectHandlers uses.
void MainScreen::buildMenus() {
    auto &m = menu;
    auto *file = &m.add(nullptr, "MU_File", "&File");
    m.add(file, "mu_ClearList", "Clear List and Start Over", "Ctrl+C");
    m.add(file, "mu_SelectList", "Select / Create New List", "Ctrl+S");
    m.separator(file, "line12");
    m.add(file, "Menu_Print", "Print Shopping List", "Ctrl+P");
    m.add(file, "mu_PrintRecipe", "Print Recipe");
    m.add(file, "mu_PrintPreview", "Print Preview", "Ctrl+Shift+P");
    m.add(file, "mu_ClipBoard", "Copy Current List to Clipboard");
    m.add(file, "mu_ListToPhone", "Show List on Phone", "Ctrl+Shift+Q");
    m.add(file, "mu_ClipNotes", "Copy Current Recipe Notes to Clipboard");
    m.separator(file, "line76");
    m.add(file, "MU_Import", "Import");
    m.add(file, "mu_export", "Export");
    m.add(file, "mu_DataInformation", "Data Information");
    m.add(file, "MU_Purge", "Purge Orphan Line Items");
    m.add(file, "MU_File_Exit", "E&xit");

    auto *edit = &m.add(nullptr, "mu_Edit", "&Edit");
    // Disabled until showHistory finds something to undo or redo.
    m.add(edit, "mu_Undo", "Undo", "Ctrl+Z").enabled = false;
    m.add(edit, "mu_Redo", "Redo", "Ctrl+Shift+Z; Ctrl+Y").enabled = false;

    auto *items = &m.add(nullptr, "mu_Items", "Items");
    m.add(items, "mu_ShowItemLists", "Show Item Lists", "Ctrl+I");
    m.separator(items, "line456");
    m.add(items, "mu_OneTime", "One-Time Item");
    m.add(items, "mu_FindItem", "Find Item...", "Ctrl+F");
    m.separator(items, "line607");
    m.add(items, "mu_NewItem", "New Item");
    m.add(items, "mu_EditItem", "Edit Item");
    m.add(items, "mu_DeleteItem", "Delete Item");
    m.separator(items, "line206");
    m.add(items, "mu_NewCategory", "New Category");
    m.add(items, "mu_EditCategory", "Edit Category");
    m.add(items, "mu_DeleteCategory", "Delete Category");

    auto *recipes = &m.add(nullptr, "mu_RecipeTop", "Recipes");
    m.add(recipes, "mu_ShowRecipeCollection", "Show Recipe Collection", "Ctrl+R");
    m.separator(recipes, "line55dfg");
    m.add(recipes, "mu_NewRecipe", "New Recipe");
    m.add(recipes, "mu_DeleteRecipe", "Delete Recipe");
    m.add(recipes, "mu_SaveIngredientList", "Save Ingredient List");
    m.add(recipes, "mu_GetIngredientList", "Get Ingredient List");
    m.add(recipes, "mu_ReNameRecipe", "Re-Name a Recipe");
    m.add(recipes, "mu_ImportRecipe", "Import Recipe from Web Page...", "Ctrl+Shift+I");
    m.separator(recipes, "line59683");
    m.add(recipes, "mu_MakeWebPage", "Make Single Web Page");
    m.add(recipes, "mu_MakeWebAll", "Make Index, Do Not Change Page Style ");
    m.add(recipes, "mu_CurrentToAll", "Make Index, Apply Current Style to All");
    m.add(recipes, "mu_MakeAll", "Make Pages and Index for All Recipes");
    m.add(recipes, "mu_MakePhonePage", "Make Phone Page of Today's List");

    auto *options = &m.add(nullptr, "MU_Options", "Options");
    m.add(options, "mu_Configuration", "Adjust Web Page Style");
    m.separator(options, "line55");
    m.add(options, "MU_LP", "Large Print");
    m.add(options, "mu_Print2Columns", "Print 2 Columns");
    // Tool Tips and Show Toolbar start checked. Their toggles invert the check mark they find.
    m.add(options, "MU_TT", "Tool Tips").checked = true;
    m.add(options, "mu_FontToggle", "Bold Fonts");
    m.add(options, "mu_ToolbarToggle", "Show Toolbar").checked = true;
    m.separator(options, "line999");
    m.add(options, "mu_PrintLonger", "Print Longer Page");
    m.add(options, "mu_PrintShorter", "Print Shorter Page");

    auto *help = &m.add(nullptr, "MU_Help", "&Help");
    m.add(help, "MU_Inst", "Contents", "F1");
    m.add(help, "MU_About", "&About");
    m.add(help, "MU_BrowseDefault", "Visit Quillmoor Website");

    // A hidden top-level item, built with the rest of the menu.
    m.add(nullptr, "MU_HostBrowse", "Visit (host) Website").visible = false;
}

// The entries with an empty key have no route in toolbarRoutes, so a click on one runs nothing.
void MainScreen::buildToolbar() {
    Toolbar1.buttons = {
        {"NewCat", "Create a new category"},
        {"NewItem", "Add a new item to this category"},
        {"", ""},
        {"Special", "Add a one-time item to your shopping list"},
        {"", ""},
        {"Open", "Select a shopping list to work with"},
        {"Clear", "Erase your shopping list and start over"},
        {"", ""},
        {"Print", "Print your shopping list or recipe"},
        {"ClipBoard", "Copy your shopping list or recipe to clipboard"},
        {"", ""},
        {"Help", "Help contents"},
        {"Web", "Visit our website!"},
        {"", ""},
        {"Recipes", "Show the recipe collection"},
        {"Items", "Show the categories and line items"},
    };
    // The window starts in the item view, where "Items" has nothing to switch to.
    Toolbar1.find("Items")->enabled = false;
}
