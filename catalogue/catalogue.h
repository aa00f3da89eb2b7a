// The catalogue as the main window shows it: the category and line-item lists, the
// remembered selection, and the commands that change categories and items.
#pragma once

#include "catalogue/items_by_category.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <cstddef>
#include <functional>
#include <string>

namespace catalogue {

// The controls of the main window that the catalogue reads and writes.
struct CatalogueView {
    ui::ListBox &CatList;
    ui::ListBox &StdList;
    ui::ListBox &TmpList;
    ui::TextBox &CatEdit;
    ui::TextBox &StdEdit;
    ui::TextBox &TmpEdit;
    ui::Frame &MoveBox;
    ui::TextBox &MoveEd;
    ui::Form &form;
};

class Catalogue {
  public:
    Catalogue(CatalogueView view, platform::Dialogs &dialogs, const std::string &dataPath)
        : v_(view), dialogs_(dialogs), dataPath_(dataPath) {}

    // Loading and selection.
    void LoadCategoryList();
    void LoadItemList();
    void ClearItemEdits();
    void categorySelected(); // a selection in CatList
    void itemSelected();     // a selection in StdList

    // Category commands.
    void newCategory();
    void editCategory();
    void deleteCategory();

    // Line-item commands and the "Edit Item" box.
    void newItem();
    void openEditBox();
    void deleteItem();
    void deleteFromEditBox();
    void changeName();
    void cancelEdit();
    void moveItem(); // a double-click or Enter in CatList

    // Maintenance.
    void purgeOrphans();
    void dataInformation();

    std::string path(const char *fileName) const { return dataPath_ + fileName; }
    // Start-up's reading of the item file, made while the title window was up: the first
    // category click then costs what its category holds, like every later one.
    void takeItemReading(ItemsByCategory::Reading reading) { items_.take(std::move(reading)); }

    // Counts the loads and changes of the catalogue's files, so what is built from them
    // (the find box's index) knows when to build again.
    unsigned long changes() const { return changes_; }

    // Told after a command handed a save of a catalogue file to the file layer, which
    // may write it in the background.
    void onSavedInBackground(std::function<void()> told) {
        savedInBackground_ = std::move(told);
        items_.onSaved = [this] { savedInBackground_(); };
    }

    std::string SelectedCategory = std::string(30, ' ');
    std::string SelectedItem = std::string(30, ' ');
    std::string SelectedItemCategory = std::string(30, ' ');
    std::string LastCategoryName;
    std::size_t categoryCount = 0;
    std::size_t itemCount = 0;

  private:
    // An information box titled "Nothing to do!".
    void inform(const std::string &message);
    // A "Confirm" question with Yes and No, No the default; true for Yes.
    bool confirm(const std::string &question, platform::Icon icon);

    CatalogueView v_;
    unsigned long changes_ = 0;
    // The category file's records, padded as RecordFile pads them; `exact` when they are
    // the file's bytes as they stand.
    struct CategoryRecords {
        files::SharedBytes bytes;
        bool exact;
    };
    CategoryRecords categoryRecords();
    // Saves `bytes` over the records read: in the background where the file layer
    // writes so.
    void saveCategories(const CategoryRecords &before, std::string bytes);
    std::function<void()> savedInBackground_;
    // LoadItemList with the records held: after a command, which read them or changed
    // them itself.
    void showItems();
    // The item file's records, kept between commands and changed by them.
    ItemsByCategory items_;
    // The first record of `category` (all 30 characters) whose item, trimmed, is `item`
    // trimmed; 0 when there is none.
    std::size_t findItem(std::string_view category, std::string_view item);
    platform::Dialogs &dialogs_;
    const std::string &dataPath_;
};

} // namespace catalogue
