// "New Item", "Delete Item" and the "Edit Item" box: rename and move.
#include "catalogue/catalogue.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace catalogue {

namespace {

constexpr const char *NameLimit = "(maximum length of item limited to 30 characters)";

// The first record of `category` (all 30 characters) whose item, trimmed, is `item`
// trimmed; 0 when there is none.
std::size_t findItem(const files::RecordFile &items, std::string_view category,
                     std::string_view item) {
    const auto wanted = text::trim(item);
    for (std::size_t n = 1; n <= items.count(); ++n) {
        auto record = items.view(n);
        if (categoryOf(record) == category && text::trim(itemOf(record)) == wanted) return n;
    }
    return 0;
}

} // namespace

void Catalogue::newItem() {
    const std::string category = v_.CatEdit.text();
    if (text::isBlank(category)) return inform("Please pick a category, then add an item to it.");
    const std::string answer = withoutTickMark(
        dialogs_
            .input("New item for category: " + category + "\r\n\r\n" + NameLimit, "New item", "")
            .value_or(""));
    if (text::isBlank(answer)) return;

    const std::string record = ItemRecord::make(category, answer).bytes();
    v_.StdEdit.setText("");
    files::RecordFile items(path(ItemFile), ItemRecordLength);
    v_.TmpList.setListIndex(-1);
    bool present = false;
    for (std::size_t n = 1; n <= items.count() && !present; ++n)
        present = items.view(n) == record;
    if (!present) {
        items.append(record);
        items.save();
        ++changes_;
    }
    LoadItemList();
    ClearItemEdits();
}

void Catalogue::openEditBox() {
    const std::string name(text::trim(v_.StdList.currentText()));
    if (name.empty()) return;
    v_.MoveEd.setText(name);
    v_.MoveBox.setVisible(true);
}

void Catalogue::deleteItem() {
    if (text::isBlank(v_.StdEdit.text()))
        return inform("Please pick an item (on the left) to delete.");
    if (!confirm("Delete Item: " + std::string(text::trim(v_.CatEdit.text())) + " " +
                     std::string(text::trim(v_.StdEdit.text())) + " ?",
                 platform::Icon::Question))
        return;
    const auto category = text::trim(SelectedCategory);
    const auto item = text::trim(SelectedItem);
    rewriteWithout(
        path(ItemFile), path(ItemWorkFile), ItemRecordLength, [&](std::string_view record) {
            return text::trim(categoryOf(record)) == category && text::trim(itemOf(record)) == item;
        });
    ++changes_;
    LoadItemList();
    ClearItemEdits();
}

void Catalogue::deleteFromEditBox() {
    // The box closes whatever the answer, also when the command fails.
    struct HideOnExit {
        ui::Frame &box;
        ~HideOnExit() { box.setVisible(false); }
    } hide{v_.MoveBox};
    deleteItem();
}

void Catalogue::changeName() {
    const std::string answer =
        withoutTickMark(dialogs_
                            .input(std::string("Change item name...\r\n\r\n") + NameLimit,
                                   "Change Name", std::string(text::trim(v_.StdEdit.text())))
                            .value_or(""));
    // A blank name would leave an item that can be neither opened nor deleted.
    if (text::isBlank(answer)) return;

    files::RecordFile items(path(ItemFile), ItemRecordLength);
    if (auto n = findItem(items, SelectedCategory, v_.StdEdit.text())) {
        items.write(n, SelectedCategory + text::fixed30(text::trim(answer)));
        items.save();
        ++changes_;
    }
    v_.MoveBox.setVisible(false);
    LoadItemList();
}

void Catalogue::cancelEdit() {
    v_.MoveBox.setVisible(false);
}

void Catalogue::moveItem() {
    const std::string target = v_.CatList.currentText();
    v_.CatEdit.setText(target);
    if (!v_.MoveBox.visible()) return;
    // Without a category to move to, the item stays where it is.
    if (target.empty()) return;

    files::RecordFile items(path(ItemFile), ItemRecordLength);
    if (auto n = findItem(items, SelectedItemCategory, v_.MoveEd.text())) {
        items.write(n, text::fixed30(target) + std::string(itemOf(items.view(n))));
        items.save();
        ++changes_;
    }
    v_.MoveBox.setVisible(false);
    LoadItemList();
}

} // namespace catalogue
