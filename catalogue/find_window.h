// The find box over the main window: each keystroke in FindEd filters every line item of
// the catalogue by name into FindList. Enter or a double-click puts the current result on
// today's list and leaves the box open for the next; "Show in Catalogue" (or Ctrl+Enter
// in the real window) selects it in the catalogue lists instead; Escape closes the box.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/item_index.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_stamp.h"
#include "platform/window.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace catalogue {

class FindWindow : public ui::Window {
  public:
    // Puts a catalogue item, given by its stored fields, on today's list.
    using AddItem = std::function<void(std::string_view category, std::string_view item)>;
    // The main window's controls that "Show in Catalogue" selects in.
    struct CatalogueLists {
        ui::ListBox &CatList;
        ui::ListBox &StdList;
        ui::Frame &MoveBox;
    };

    FindWindow(platform::Dialogs &dialogs, platform::Forms &forms, Catalogue &catalogue,
               CatalogueLists lists, AddItem addItem);

    ui::TextBox FindEd{"FindEd"};
    ui::ListBox FindList{"FindList", false};
    ui::Label FindLabel{"FindLabel"};
    ui::Button FindAdd{"FindAdd"};
    ui::Button FindShow{"FindShow"};

    // The "Find Item..." command: shows the box with the results of what its field holds.
    void open();
    void close();

    // Filters the catalogue by the text of FindEd into FindList (FindEd_Change).
    void search();
    void addCurrent();
    void showCurrent();

    // The index, brought up to date when the catalogue has changed since, by a command
    // or on disk. The results shown are then searched again, so no removed item is
    // added; the current result stays current while it exists.
    const ItemIndex &index();

  private:
    void keyDown(int code);
    void moveCurrent(int by);
    bool indexCurrent() const;
    // Reads the catalogue files into the index (which changes only what differs).
    void rebuildIndex();
    // The results of the text of FindEd in the index as it is.
    void showResults();
    std::optional<ItemIndex::Entry> current() const;

    platform::Forms &forms_;
    Catalogue &catalogue_;
    CatalogueLists lists_;
    AddItem addItem_;
    ItemIndex index_;
    bool indexed_ = false;
    unsigned long indexedChanges_ = 0;
    files::FileStamp categoriesStamp_, itemsStamp_;
    std::vector<ItemIndex::Entry> results_; // as FindList shows them
    std::string shownText_;                 // the text of the result FindList last read
};

} // namespace catalogue
