// Recipe files: any typed name becomes a name without the characters file names may not
// hold, never longer than typed; any ingredient file adds to today's list only its lines
// that are not on it yet, each once, and leaves every entry that was there; any
// instruction file shows whole.
//
// Input: a byte of flags (the ingredient file exists, the instruction file exists), then
// today's list one entry a line ("*" in front for a tick), the typed recipe name, the
// ingredient file and the instruction file, the parts cut at "\n---\n".
#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "fuzz/main_controls.h"
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text.h"
#include "recipes/recipes.h"
#include "shopping_list/today_list.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {

using Controls = fuzz::MainControls;

std::multiset<std::string> texts(const ui::ListBox &list) {
    std::multiset<std::string> r;
    for (const auto &e : list.entries())
        r.insert((e.ticked ? "*" : "") + e.text);
    return r;
}

std::string checkedName(std::string_view typed) {
    std::string name(typed);
    const std::string result = recipes::NoIllegals(name);
    fuzz::check(name == text::trim(typed), "the typed name becomes its trimmed form");
    fuzz::check(result.size() == name.size() && result.size() <= typed.size(),
                "a recipe name is never longer than typed");
    fuzz::check(result.find_first_of("/\\|:<>?\"*") == std::string::npos,
                "a recipe name holds no character a file name may not");
    std::string again = result;
    fuzz::check(recipes::NoIllegals(again) == result, "a recipe name stays as it is");
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const auto parts = fuzz::splitInput(data + (size > 0), size - (size > 0), 4);
    const auto nameLines = files::splitLines(parts[1]);
    std::string name = checkedName(nameLines.empty() ? "" : nameLines[0].substr(0, 60));
    // A name must still make a file name in the data folder.
    std::erase(name, '\0');
    if (name.empty() || name == "." || name == "..") name = "Recipe";

    fuzz::clearScratch();
    const std::string &folder = fuzz::scratchFolder();
    const std::string ingredientFile = folder + name + ".rcp";
    const std::string instructionFile = folder + name + ".txt";
    if (flags & 1) fuzz::writeFile(name + ".rcp", parts[2]);
    if (flags & 2) fuzz::writeFile(name + ".txt", parts[3]);

    std::ostringstream transcript;
    headless::HeadlessDialogs dialogs(transcript, folder);
    Controls c;
    c.StatusBar1.panels.resize(3);
    c.menu.add(nullptr, "mu_ClipNotes", "Copy Current Recipe Notes to Clipboard");
    std::string listFile = folder + "My Shopping List.gcl", listName = "My Shopping List";
    std::string currentRecipe = name;
    bool changed = false;
    catalogue::Catalogue cat({c.CatList, c.StdList, c.TmpList, c.CatEdit, c.StdEdit, c.TmpEdit,
                              c.MoveBox, c.MoveEd, c.form},
                             dialogs, folder);
    shopping_list::TodayList today({c.TmpList, c.StdList, c.CatEdit, c.StatusBar1},
                                   {listFile, listName}, dialogs, cat);
    recipes::Recipes recipes({c.File1, c.EditorBox, c.TmpList, c.StatusBar1, c.menu},
                             {folder, listName, currentRecipe, changed}, dialogs, today);

    for (const auto &line : files::splitLines(parts[0])) {
        const bool ticked = !line.empty() && line[0] == '*';
        c.TmpList.addItem(ticked ? line.substr(1) : line);
        if (ticked) c.TmpList.setTicked(c.TmpList.count() - 1, true);
    }
    const auto before = texts(c.TmpList);
    std::set<std::string> onList;
    for (const auto &e : c.TmpList.entries())
        onList.insert(std::string(text::trim(e.text)));

    recipes.ReadMac(name);
    const std::string stored = (flags & 1) ? std::string(parts[2]) : "";
    fuzz::check(files::readAll(ingredientFile) == stored, "reading leaves the file as it was");

    // What is expected on the list: every entry that was there, then each line of the file
    // that is not on it yet (surrounding spaces aside), once, a leading "*" written "_".
    auto expected = before;
    for (const auto &storedLine : files::splitLines(stored)) {
        const auto line = catalogue::withoutTickMark(storedLine);
        if (onList.insert(std::string(text::trim(line))).second) expected.insert(line);
    }
    fuzz::check(texts(c.TmpList) == expected, "only missing lines are added, each once");

    recipes.LoadRecipeText();
    const std::string instructions = (flags & 2) ? std::string(parts[3]) : "";
    fuzz::check(c.EditorBox.text() == instructions, "the instructions show whole");
    fuzz::check(files::readAll(instructionFile) == instructions,
                "showing leaves the instructions as they were");
    return 0;
}
