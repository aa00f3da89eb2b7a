// The menu items that act on recipes: available in the recipe view only.
#pragma once

inline constexpr const char *recipeViewMenuItems[] = {
    "mu_NewRecipe",         "mu_DeleteRecipe", "mu_SaveIngredientList",
    "mu_GetIngredientList", "mu_ReNameRecipe", "mu_MakeWebPage",
    "mu_MakeWebAll",        "mu_CurrentToAll", "mu_MakeAll"};

// The catalogue's item and category commands: available in the item view only.
inline constexpr const char *itemViewMenuItems[] = {
    "mu_NewItem",      "mu_EditItem",       "mu_DeleteItem", "mu_NewCategory",
    "mu_EditCategory", "mu_DeleteCategory", "mu_FindItem"};
