// The File menu commands on today's list as a whole: switching to another list file
// (creating it when it is new) and clearing the list.
#include "platform/files.h"
#include "platform/text.h"
#include "shopping_list/today_list.h"

namespace shopping_list {

namespace {

constexpr std::string_view ListExtension = ".gcl";

// "Party" for ".../Party.gcl": the file name without its folder and last four characters.
std::string listNameOf(const std::string &path) {
    std::string name = path.substr(0, path.size() - ListExtension.size());
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

void TodayList::selectList() {
    auto chosen = dialogs_.openFile(
        {"Select a file...", "Grocella! list files|*.gcl", "My Shopping List.gcl", ""});
    if (!chosen) return;
    const std::string path(text::trim(*chosen));
    // The ending must be exactly ".gcl", lower case.
    if (!path.ends_with(ListExtension)) {
        dialogs_.message({"Not a valid Grocella! list file!", "Try again!", platform::Buttons::OK,
                          platform::Icon::Information, 1});
        return;
    }
    // A file of length 0, just created or found empty, is a new list.
    files::ensureExists(path);
    if (files::length(path) == 0) {
        auto answer = dialogs_.message({"Create new list file " + path + " ?", "Create new list?",
                                        platform::Buttons::YesNo, platform::Icon::None, 1});
        if (answer != platform::Answer::Yes) {
            files::remove(path);
            return;
        }
    }
    // Today's list goes to the file that was current until now; only when that has worked
    // does the other list take its place, so a failed save leaves list, file and name as
    // they were.
    SaveListFile();
    f_.CurrentListName = listNameOf(path);
    f_.CurrentListFile = path;
    v_.TmpList.clear();
    LoadListFile();
    ShowListCount();
}

void TodayList::clearList() {
    auto answer = dialogs_.message({"Clear " + f_.CurrentListName + " and Start Over ?", "Confirm",
                                    platform::Buttons::YesNo, platform::Icon::Question, 2});
    if (answer != platform::Answer::Yes) return;
    // The file goes first: if it cannot be deleted, the error is reported and the list is
    // still there. The empty list is written when the list is next saved.
    files::ensureExists(f_.CurrentListFile);
    files::remove(f_.CurrentListFile);
    setBase({});
    stamp_ = {};
    v_.TmpList.clear();
    ShowListCount();
    catalogue_.ClearItemEdits();
}

} // namespace shopping_list
