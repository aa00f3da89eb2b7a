// How the menus, toolbar, buttons and list events of the main window reach their
// commands. Every event runs inside the error guard.
#include "app/main_screen.h"

namespace {

// Toolbar keys and the menu items whose commands they run.
struct ToolbarRoute {
    const char *key;
    const char *menuItem;
    const char *recipeViewMenuItem; // used instead when the recipe view is shown
};

constexpr ToolbarRoute toolbarRoutes[] = {
    {"NewCat", "mu_NewCategory", nullptr},  {"NewItem", "mu_NewItem", nullptr},
    {"Special", "mu_OneTime", nullptr},     {"Open", "mu_SelectList", nullptr},
    {"Clear", "mu_ClearList", nullptr},     {"Print", "Menu_Print", "mu_PrintRecipe"},
    {"ClipBoard", "mu_ClipBoard", "mu_ClipNotes"},
    {"Help", "MU_Inst", nullptr},           {"Web", "MU_BrowseDefault", nullptr},
    {"Recipes", "mu_ShowRecipeCollection", nullptr},
    {"Items", "mu_ShowItemLists", nullptr},
};

} // namespace

void MainScreen::buildCommands() {
    auto &c = menuCommands_;
    c["MU_File_Exit"] = [this] { MU_File_Exit_Click(); };
    c["mu_ShowItemLists"] = [this] { showItemLists(); };
    c["mu_ShowRecipeCollection"] = [this] { showRecipeCollection(); };
    c["mu_FontToggle"] = [this] { toggleBoldFonts(); };
    c["mu_ToolbarToggle"] = [this] { toggleToolbar(); };
    c["MU_TT"] = [this] { toggleToolTips(); };

    c["mu_SelectList"] = [this] { today.selectList(); };
    c["mu_ClearList"] = [this] { today.clearList(); };
    c["mu_OneTime"] = [this] { today.addOneTimeItem(); };

    c["mu_NewCategory"] = [this] { catalogue.newCategory(); };
    c["mu_EditCategory"] = [this] { catalogue.editCategory(); };
    c["mu_DeleteCategory"] = [this] { catalogue.deleteCategory(); };
    c["mu_NewItem"] = [this] { catalogue.newItem(); };
    c["mu_EditItem"] = [this] { catalogue.openEditBox(); };
    c["mu_DeleteItem"] = [this] { catalogue.deleteItem(); };
    c["MU_Purge"] = [this] { catalogue.purgeOrphans(); };
    c["mu_DataInformation"] = [this] { catalogue.dataInformation(); };
    c["mu_export"] = [this] { exportCatalogue(); };
    c["MU_Import"] = [this] { importCatalogue(); };

    auto &b = buttonCommands_;
    b["ChangeName"] = [this] { catalogue.changeName(); };
    b["DeleteItem"] = [this] { catalogue.deleteFromEditBox(); };
    b["MoveCancel"] = [this] { catalogue.cancelEdit(); };
}

bool MainScreen::menuClick(const std::string &name) {
    auto it = menuCommands_.find(name);
    if (it == menuCommands_.end()) return false;
    guard(it->second);
    return true;
}

bool MainScreen::buttonClick(const std::string &name) {
    auto it = buttonCommands_.find(name);
    if (it == buttonCommands_.end()) return false;
    guard(it->second);
    return true;
}

const char *MainScreen::toolbarMenuItem(const std::string &key) const {
    for (const auto &r : toolbarRoutes)
        if (key == r.key)
            return r.recipeViewMenuItem && recipeView() ? r.recipeViewMenuItem : r.menuItem;
    return nullptr;
}

bool MainScreen::hasToolbarCommand(const std::string &key) const {
    const char *item = toolbarMenuItem(key);
    // An unknown key does nothing, which is its whole command.
    return !item || hasMenuCommand(item);
}

bool MainScreen::Toolbar1_ButtonClick(const std::string &key) {
    const char *item = toolbarMenuItem(key);
    return !item || menuClick(item);
}

void MainScreen::listClick(const std::string &list) {
    guard([&] {
        if (list == "CatList") {
            catalogue.categorySelected();
        } else if (list == "StdList") {
            catalogue.itemSelected();
            today.ShowListCount();
        }
    });
}

void MainScreen::listDblClick(const std::string &list) {
    guard([&] {
        if (list == "CatList")
            catalogue.moveItem();
        else if (list == "StdList")
            today.addSelectedItem();
        else if (list == "TmpList")
            today.removeCurrent();
    });
}

void MainScreen::listKeyDown(const std::string &list, int keyCode) {
    constexpr int Enter = 13, Delete = 46;
    guard([&] {
        if (list != "TmpList") return;
        if (keyCode == Delete)
            today.removeCurrent();
        else if (keyCode == Enter)
            today.modifyCurrent(true);
    });
}

void MainScreen::listKeyPress(const std::string &list, int character) {
    constexpr int Enter = 13;
    guard([&] {
        if (character != Enter) return;
        if (list == "StdList")
            today.addSelectedItem();
        else if (list == "CatList")
            catalogue.moveItem();
    });
}

void MainScreen::listMouseDown(const std::string &list, int button) {
    constexpr int Right = 2;
    guard([&] {
        if (button != Right) return;
        if (list == "StdList")
            catalogue.openEditBox();
        else if (list == "TmpList")
            today.modifyCurrent(false);
    });
}
