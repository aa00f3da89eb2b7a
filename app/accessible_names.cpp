// What a screen reader calls the main window's controls that show no caption of their
// own: the lists and text boxes by what they hold, the picture buttons and the toolbar's
// buttons by the command they run, in the words of its menu item.
#include "app/main_screen.h"

#include <utility>

void MainScreen::nameControls() {
    const std::pair<ui::Control *, const char *> names[] = {
        {&Toolbar1, "Toolbar"},
        {&StdList, "Line Items"},
        {&CatList, "Categories"},
        {&TmpList, "Today's List"},
        {&EditorBox, "Recipe Instructions"},
        {&MacroFrame, "Recipe Tools"},
        {&NewRecipeButton, "New Recipe"},
        {&DeleteRecipe, "Delete Recipe"},
        {&SaveMacro, "Save Ingredient List"},
        {&RunMacro, "Get Ingredient List"},
        {&btn_Web1, "Make Single Web Page"},
        {&btn_WebIndex, "Make Index"},
        {&btn_PageStyle, "Adjust Web Page Style"},
        {&File1, "Available Recipes"},
        {&MoveEd, "Item Name"},
        {&StatusBar1, "Status"},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(name);

    const std::pair<const char *, const char *> captions[] = {
        {"NewCat", "New Category"},
        {"NewItem", "New Item"},
        {"Special", "One-Time Item"},
        {"Open", "Select / Create New List"},
        {"Clear", "Clear List and Start Over"},
        {"Print", "Print"},
        {"ClipBoard", "Copy to Clipboard"},
        {"Help", "Help Contents"},
        {"Web", "Visit Quillmoor Website"},
        {"Recipes", "Show Recipe Collection"},
        {"Items", "Show Item Lists"},
    };
    for (const auto &[key, caption] : captions)
        if (ui::ToolButton *b = Toolbar1.find(key)) b->caption = caption;
}
