// What selecting a recipe in File1 does, and the Recipes menu commands and buttons.
#include "platform/files.h"
#include "platform/text.h"
#include "recipes/recipes.h"

namespace recipes {

namespace {

constexpr const char *NoRecipeSelected = "(No Recipe Selected)";

// The lines of the name prompts after their first line.
std::string nameHint() {
    const std::string crlf = text::CrLf;
    return crlf + crlf +
           "Hint - to categorize recipes, name them with a category prefix like this: " + crlf +
           crlf + "\"Main Dish - [your title]," + crlf + "\"Desert - [your title], etc." + crlf +
           crlf +
           "If you do this they will be listed by category! Note that you can always rename "
           "recipes later on.";
}

} // namespace

void Recipes::inform(const std::string &message) {
    dialogs_.message(
        {message, "Nothing to do!", platform::Buttons::OK, platform::Icon::Information, 1});
}

bool Recipes::ask(const std::string &question, const std::string &title, int defaultButton) {
    return dialogs_.message({question, title, platform::Buttons::YesNo, platform::Icon::Question,
                             defaultButton}) == platform::Answer::Yes;
}

void Recipes::setRecipePanel(const std::string &text) {
    v_.StatusBar1.setPanelText(1, text);
}

void Recipes::File1_Click() {
    const std::string selected = recipeNameOfEntry(v_.File1.currentText());
    // A recipe another program has just removed may still be shown, by a listing not yet
    // confirmed by a reading of the folder or one whose journal has not been looked at
    // since: that one is not taken, and the listing takes the change in.
    if (!selected.empty() && !files::exists(ingredientFile(selected)) &&
        (listing_.provisional(s_.DataPath) || listing_.followsJournal(s_.DataPath))) {
        listing_.names(s_.DataPath, false, [this] { letGoOfListing(); });
        showListing();
        return;
    }
    // Changed instructions belong to the recipe that was current; when none was, to the
    // one being selected.
    if (s_.RecipeTextChanged) {
        if (text::isBlank(s_.CurrentRecipe))
            placeStrayTyping(selected);
        else
            SaveRecipeText();
    }
    s_.CurrentRecipe = selected;
    setRecipePanel(" " + s_.CurrentRecipe + " ");
    if (!s_.CurrentRecipe.empty()) v_.menu.setEnabled("mu_ClipNotes", true);
    LoadRecipeText();
}

void Recipes::selectRecipe(const std::string &name) {
    const int index = indexOfRecipe(name);
    if (index < 0) return;
    v_.File1.setListIndex(index);
    File1_Click();
}

void Recipes::newRecipe() {
    auto answer = dialogs_.input("New recipe name..." + nameHint(), "New Recipe", "");
    if (!answer) return;
    const std::string name = NoIllegals(*answer);
    if (name.empty()) return;
    // A recipe of that name keeps its instructions; only its ingredients are replaced.
    const bool listed = listingCurrent();
    if (!SaveMac(name)) return;
    recipeFileChanged(name, true, listed);
    refreshFile1();
    selectRecipe(name);
}

void Recipes::deleteRecipe() {
    if (s_.CurrentRecipe.empty()) return;
    if (!ask("Delete recipe: " + s_.CurrentRecipe + " ?", "Confirm", 2)) return;
    const bool listed = listingCurrent();
    files::removeIfExists(ingredientFile(s_.CurrentRecipe));
    recipeFileChanged(s_.CurrentRecipe, false, listed);
    setRecipePanel(NoRecipeSelected);
    refreshFile1();
    files::removeIfExists(instructionFile(s_.CurrentRecipe));
    s_.CurrentRecipe.clear();
    v_.EditorBox.setText("");
    v_.EditorBox.setEnabled(true);
    s_.RecipeTextChanged = false;
}

void Recipes::renameRecipe() {
    if (s_.CurrentRecipe.empty()) return;
    auto answer =
        dialogs_.input("New name for " + std::string(text::trim(s_.CurrentRecipe)) + nameHint(),
                       "New Name ", s_.CurrentRecipe);
    if (!answer || answer->empty()) return;
    const std::string name = NoIllegals(*answer);
    // Only spaces: there is no name to give the files.
    if (name.empty() || name == s_.CurrentRecipe) return;
    // Renaming onto another recipe would replace its files: refuse, and change nothing.
    if (refuseNameInUse(name)) return;
    const bool listed = listingCurrent();
    files::rename(ingredientFile(s_.CurrentRecipe), ingredientFile(name));
    files::ensureExists(instructionFile(s_.CurrentRecipe));
    files::rename(instructionFile(s_.CurrentRecipe), instructionFile(name));
    recipeFileChanged(s_.CurrentRecipe, false, listed);
    recipeFileChanged(name, true, listed);
    s_.CurrentRecipe = name;
    refreshFile1();
    selectRecipe(name);
}

bool Recipes::refuseNameInUse(const std::string &name) {
    if (!files::exists(ingredientFile(name)) && !files::exists(instructionFile(name))) return false;
    dialogs_.message({"There is already a recipe named " + name + "." + text::CrLf + text::CrLf +
                          "Please choose another name.",
                      "Name in use", platform::Buttons::OK, platform::Icon::Exclamation, 1});
    return true;
}

void Recipes::getIngredientList() {
    if (text::isBlank(s_.CurrentRecipe)) {
        inform("Please pick a recipe.");
        return;
    }
    if (!ask("Add " + s_.CurrentRecipe + " ingredients to " + s_.CurrentListName + " ?", "Confirm",
             1))
        return;
    ReadMac(s_.CurrentRecipe);
}

void Recipes::saveIngredientList() {
    if (text::isBlank(s_.CurrentRecipe)) {
        inform("Please provide a name.");
        return;
    }
    if (v_.TmpList.count() == 0) {
        inform("Please build a list to record.");
        return;
    }
    const auto answer = dialogs_.message(
        {"Save the current contents of " + s_.CurrentListName + " as " + text::CrLf + "the " +
             s_.CurrentRecipe + " ingredient list?",
         "Ready to record list...", platform::Buttons::YesNo, platform::Icon::Question, 1});
    if (answer != platform::Answer::Yes) return;
    SaveMac(s_.CurrentRecipe);
}

} // namespace recipes
