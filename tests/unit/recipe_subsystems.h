// The main window's controls the recipe commands use, as plain models, and the catalogue,
// today's list and recipes subsystems built over them and a data folder: the recipe
// commands without the window.
#pragma once

#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "recipes/recipes.h"
#include "shopping_list/today_list.h"

#include <memory>
#include <string>

struct RecipeSubsystems {
    // Builds the subsystems over the data folder `dir`, answering through `dialogs`.
    void build(const std::string &dir, platform::Dialogs &dialogs) {
        StatusBar1.panels = {{"sb_cat", "", ""}, {"sb_today", "", ""}, {"", "", ""}};
        menu.add(nullptr, "mu_ClipNotes", "Copy Current Recipe Notes to Clipboard").enabled = false;
        catalogue = std::make_unique<catalogue::Catalogue>(
            catalogue::CatalogueView{CatList, StdList, TmpList, CatEdit, StdEdit, TmpEdit, MoveBox,
                                     MoveEd, form},
            dialogs, dir);
        today = std::make_unique<shopping_list::TodayList>(
            shopping_list::ListView{TmpList, StdList, CatEdit, StatusBar1},
            shopping_list::ListFile{listFile, listName}, dialogs, *catalogue);
        recipes = std::make_unique<recipes::Recipes>(
            recipes::RecipeView{File1, EditorBox, TmpList, StatusBar1, menu},
            recipes::RecipeState{dir, listName, CurrentRecipe, RecipeTextChanged}, dialogs, *today);
    }

    ui::Form form{"MainScreen"};
    ui::ListBox CatList{"CatList", true}, StdList{"StdList", true};
    ui::ListBox TmpList{"TmpList", true, true};
    ui::ListBox File1{"File1", false};
    ui::TextBox CatEdit{"CatEdit"}, StdEdit{"StdEdit"}, TmpEdit{"TmpEdit"}, MoveEd{"MoveEd"};
    ui::TextBox EditorBox{"EditorBox"};
    ui::Frame MoveBox{"MoveBox"};
    ui::StatusBar StatusBar1{"StatusBar1"};
    ui::MenuBar menu{"MenuBar"};
    std::string listFile = "unused.gcl", listName = "My Shopping List";
    std::string CurrentRecipe;
    bool RecipeTextChanged = false;
    std::unique_ptr<catalogue::Catalogue> catalogue;
    std::unique_ptr<shopping_list::TodayList> today;
    std::unique_ptr<recipes::Recipes> recipes;
};
