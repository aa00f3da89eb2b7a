// Today's shopping list: its entries in TmpList, the list file that keeps them, and the
// commands that add, change and remove entries.
#pragma once

#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <string>

namespace shopping_list {

// Where today's list is kept and what it is called.
struct ListFile {
    std::string &CurrentListFile;
    std::string &CurrentListName;
};

struct ListView {
    ui::ListBox &TmpList;
    ui::ListBox &StdList;
    ui::TextBox &CatEdit;
    ui::StatusBar &StatusBar1;
};

class TodayList {
public:
    TodayList(ListView view, ListFile file, platform::Dialogs &dialogs,
              catalogue::Catalogue &catalogue)
        : v_(view), f_(file), dialogs_(dialogs), catalogue_(catalogue) {}

    void LoadListFile();
    void SaveListFile();
    void ShowListCount();

    // File menu commands.
    void selectList();
    void clearList();

    // Entry commands.
    void addSelectedItem(); // double-click or Enter in StdList
    // Adds a catalogue item by its category and item fields as that double-click does:
    // the duplicate test, the count in the status bar, CenterOn, ClearItemEdits.
    void addFromCatalogue(std::string_view category, std::string_view item);
    void addOneTimeItem();
    void removeCurrent();            // double-click or Delete in TmpList
    void modifyCurrent(bool byEnter); // Enter (true) or the right mouse button (false)

    bool CheckForDuplicate(const std::string &candidate);
    void CenterOn(const std::string &entry);

private:
    ListView v_;
    ListFile f_;
    platform::Dialogs &dialogs_;
    catalogue::Catalogue &catalogue_;
};

// The text of an entry: the trimmed category, the degree sign, a space and the item.
std::string makeEntry(std::string_view category, std::string_view item);

} // namespace shopping_list
