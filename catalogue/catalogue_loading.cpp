/*
 * Fills the main window's category and item lists. Categories come from the category records,
 * including a save still pending, cut into fixed-length names. Items come from the item index,
 * refreshed from its file and filtered by the category in CatEdit. A selection in either list is
 * stored padded to 30 characters, and a category selection reloads the items.
 */
#include "catalogue/catalogue.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace catalogue {

void Catalogue::LoadCategoryList() {
    ++changes_; // start-up, every category change and the import end here
    v_.CatList.clear();
    const auto categories = categoryRecords();
    const std::string_view bytes = *categories.bytes;
    // The integer division leaves out a trailing partial record.
    categoryCount = bytes.size() / CategoryRecordLength;
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(categoryCount);
    for (std::size_t n = 0; n < categoryCount; ++n)
        entries.push_back(
            {std::string(bytes.substr(n * CategoryRecordLength, CategoryRecordLength))});
    v_.CatList.addItems(std::move(entries));
}

void Catalogue::LoadItemList() {
    // With no category chosen, the list is left as it is and the index is not refreshed.
    if (v_.CatEdit.text().empty()) return;
    v_.StdList.clear();
    items_.refresh(path(ItemFile));
    showItems();
}

void Catalogue::showItems() {
    const std::string &selected = v_.CatEdit.text();
    if (selected.empty()) return;
    v_.StdList.clear();
    // This counts every item in the index, not only those shown for the category.
    itemCount = items_.count();
    const auto &records = items_.recordsOf(selected);
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(records.size());
    for (const auto n : records)
        entries.push_back({std::string(itemOf(items_.record(n)))});
    v_.StdList.addItems(std::move(entries));
}

void Catalogue::ClearItemEdits() {
    v_.StdEdit.setText("");
    v_.TmpEdit.setText("");
}

void Catalogue::categorySelected() {
    // Stored padded to 30 as the records hold it, while CatEdit keeps the list's text.
    SelectedCategory = text::fixed30(v_.CatList.currentText());
    v_.CatEdit.setText(v_.CatList.currentText());
    LoadItemList();
}

void Catalogue::itemSelected() {
    SelectedItem = text::fixed30(v_.StdList.currentText());
    SelectedItemCategory = text::fixed30(v_.CatEdit.text());
    v_.StdEdit.setText(v_.StdList.currentText());
}

} // namespace catalogue
