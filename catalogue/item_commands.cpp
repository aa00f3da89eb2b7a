// "New Item", "Delete Item" and the "Edit Item" box: rename and move.
#include "catalogue/catalogue.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr const char *NameLimit = "(maximum length of item limited to 30 characters)";

} // namespace

// Returns the record number of the first item in that category whose trimmed name matches, or 0
// when none does. Callers test the result as a truth value, so real record numbers start at 1.
std::size_t Catalogue::findItem(std::string_view category, std::string_view item) {
    items_.refresh(path(ItemFile));
    const auto wanted = text::trim(item);
    for (const auto n : items_.recordsOf(category))
        if (text::trim(itemOf(items_.record(n))) == wanted) return n;
    return 0;
}

void Catalogue::newItem() {
    const std::string category = v_.CatEdit.text();
    if (text::isBlank(category)) return inform("Please pick a category, then add an item to it.");
    const std::string answer = withoutTickMark(
        dialogs_
            .input("New item for category: " + category + "\r\n\r\n" + NameLimit, "New item", "")
            .value_or(""));
    if (text::isBlank(answer)) return;

    // The whole record, category plus name, is built first so the duplicate test compares exact
    // stored bytes.
    const std::string record = ItemRecord::make(category, answer).bytes();
    v_.StdEdit.setText("");
    items_.refresh(path(ItemFile));
    v_.TmpList.setListIndex(-1);
    // Looked up by the category as the record stores it; a duplicate is neither appended nor
    // counted as a change.
    const auto &same = items_.recordsOf(categoryOf(record));
    const bool present = std::any_of(same.begin(), same.end(),
                                     [&](std::uint32_t n) { return items_.record(n) == record; });
    if (!present) {
        items_.append(record);
        // Counting the change lets a find index built earlier see that it is out of date.
        ++changes_;
    }
    showItems();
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
    items_.refresh(path(ItemFile));
    std::vector<std::uint32_t> doomed;
    // Every category that categoriesNamed gives for the trimmed name is searched, so the item is
    // removed under each of them.
    for (const auto named : items_.categoriesNamed(category))
        for (const auto n : items_.recordsOf(named))
            if (text::trim(itemOf(items_.record(n))) == item) doomed.push_back(n);
    // Sorted ascending before they go to remove.
    std::sort(doomed.begin(), doomed.end());
    items_.remove(doomed);
    // Counted as a change even when no record matched.
    ++changes_;
    showItems();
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

    // The new record is the stored category followed by the trimmed answer padded to 30. For
    // example, " Milk " becomes "Milk" plus 26 spaces.
    if (const auto n = findItem(SelectedCategory, v_.StdEdit.text())) {
        items_.replace({{static_cast<std::uint32_t>(n),
                         SelectedCategory + text::fixed30(text::trim(answer))}});
        ++changes_;
    }
    // The box closes even when the item was not found.
    v_.MoveBox.setVisible(false);
    showItems();
}

void Catalogue::cancelEdit() {
    v_.MoveBox.setVisible(false);
}

void Catalogue::moveItem() {
    const std::string target = v_.CatList.currentText();
    // CatEdit follows every category click, whether or not the edit box is open.
    v_.CatEdit.setText(target);
    if (!v_.MoveBox.visible()) return;
    // Without a category to move to, the item stays where it is.
    if (target.empty()) return;

    // Looked up in the category the item was selected from, not the target. Only the category part
    // of the record is replaced, and its name part is kept as stored.
    if (const auto n = findItem(SelectedItemCategory, v_.MoveEd.text())) {
        items_.replace({{static_cast<std::uint32_t>(n),
                         text::fixed30(target) + std::string(itemOf(items_.record(n)))}});
        ++changes_;
    }
    v_.MoveBox.setVisible(false);
    showItems();
}

} // namespace catalogue
