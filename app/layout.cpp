// The layout rule, the two views and the display options of the main window.
#include "app/main_screen.h"
#include "app/recipe_view.h"
#include "settings/config_file.h"

#include <cmath>

void MainScreen::Form_Resize() {
    if (form.height() <= 5000) return;
    const ui::Twips W = form.insideWidth();
    const ui::Twips H = form.insideHeight();
    const ui::Twips T = 0;
    const ui::Twips bar = Toolbar1.height();
    const ui::Twips status = StatusBar1.height();

    TmpList.setWidth(W - StdList.width());
    EditorBox.setWidth(W);
    ui::Twips h;
    if (Toolbar1.visible()) {
        h = std::round(H - (bar + status));
        StdList.setTop(bar + T);
    } else {
        h = std::round(H - status);
        StdList.setTop(T);
    }
    TmpList.setTop(StdList.top());
    TmpList.setHeight(h);
    if (MacroFrame.visible()) TmpList.setHeight(TmpList.height() / 2);
    StdList.setHeight(h / 2);
    CatList.setTop(StdList.top() + StdList.height());
    CatList.setHeight(h / 2);
    EditorBox.setTop(CatList.top());
    EditorBox.setHeight(CatList.height());
    MacroFrame.setTop(StdList.top());
    MacroFrame.setHeight(StdList.height());
    MacroFrame.setWidth(StdList.width());
    // File1.Top counts inside its frame while MacroFrame.Top counts in the window; the
    // rule subtracts one from the other all the same.
    ui::Twips fileHeight = MacroFrame.height() - (File1.top() - MacroFrame.top());
    if (Toolbar1.visible()) fileHeight -= bar;
    File1.setHeight(fileHeight);
    File1.setWidth(MacroFrame.width());
    MoveBox.setBounds(StdList.left(), StdList.top(), StdList.width(), StdList.height());
}

void MainScreen::showItemLists() {
    recipes.saveChangedInstructions();
    EditorBox.setVisible(false);
    MacroFrame.setVisible(false);
    Toolbar1.setButtonEnabled("NewCat", true);
    Toolbar1.setButtonEnabled("NewItem", true);
    Toolbar1.setButtonEnabled("Recipes", true);
    Toolbar1.setButtonEnabled("Items", false);
    for (const char *name : recipeViewMenuItems)
        menu.setEnabled(name, false);
    for (const char *name : itemViewMenuItems)
        menu.setEnabled(name, true);
    Form_Resize();
}

void MainScreen::showRecipeCollection() {
    // The "Edit Item" box belongs to the item view: leaving it closes the box as Cancel does.
    if (MoveBox.visible()) catalogue.cancelEdit();
    // So is the find box, whose command the recipe view does not offer.
    FindForm.close();
    Toolbar1.setButtonEnabled("NewCat", false);
    Toolbar1.setButtonEnabled("NewItem", false);
    Toolbar1.setButtonEnabled("Recipes", false);
    Toolbar1.setButtonEnabled("Items", true);
    for (const char *name : recipeViewMenuItems)
        menu.setEnabled(name, true);
    for (const char *name : itemViewMenuItems)
        menu.setEnabled(name, false);
    MacroFrame.setVisible(true);
    EditorBox.setVisible(true);
    Form_Resize();
    recipes.refreshFile1();
}

void MainScreen::toggleBoldFonts() {
    const bool on = !menu.item("mu_FontToggle").checked;
    // Check mark and effect change together before the settings are written, so a
    // failed write (reported by the guard) cannot leave them out of step.
    menu.setChecked("mu_FontToggle", on);
    AdjustFonts();
    config.setField(cfg::BoldFonts, on ? "Y" : "N");
    SaveConfig();
}

void MainScreen::AdjustFonts() {
    const bool bold = menu.item("mu_FontToggle").checked;
    for (auto *c : controls())
        c->setBold(bold);
}

void MainScreen::toggleToolbar() {
    const bool on = !menu.item("mu_ToolbarToggle").checked;
    menu.setChecked("mu_ToolbarToggle", on);
    Toolbar1.setVisible(on);
    Form_Resize();
    config.setField(cfg::ShowToolbar, on ? "Y" : "N");
    SaveConfig();
}

void MainScreen::toggleToolTips() {
    const bool on = !menu.item("MU_TT").checked;
    menu.setChecked("MU_TT", on);
    if (!on) ClearToolTips();
    config_file::storeFlag(g.DataPath, config, cfg::ToolTips, on);
    if (on) {
        platform_.dialogs.message(
            {"The Tool Tips will reappear the next time you start the program.", "Tool Tips On",
             platform::Buttons::OK, platform::Icon::Information});
    }
}

void MainScreen::ClearToolTips() {
    for (auto *c : controls())
        if (c->hasToolTip()) c->setToolTip("");
    Toolbar1.clearToolTips();
    // The find box opens over this window and follows its option.
    for (auto *c : FindForm.controls())
        if (c->hasToolTip()) c->setToolTip("");
}
