// Commands that put entries on today's list, change them and take them off again. They
// work on TmpList only; the list file is written later by SaveListFile.
#include "catalogue/records.h"
#include "platform/text.h"
#include "shopping_list/today_list.h"

namespace shopping_list {

namespace {

constexpr std::size_t OneTimeItemLength = 30;
// 30 for the category, the degree sign and its space, 30 for the item.
constexpr std::size_t ModifiedEntryLength = 62;

} // namespace

// Double-click or Enter on a line item: the selected category and item become an entry,
// unless an equal entry is there already; either way that entry is made current.
void TodayList::addSelectedItem() {
    // No selection is required: a missing category or item stays empty.
    addFromCatalogue(v_.CatEdit.text(), v_.StdList.currentText());
}

void TodayList::addFromCatalogue(std::string_view category, std::string_view item) {
    const std::string candidate = makeEntry(category, item);
    if (!CheckForDuplicate(candidate)) v_.TmpList.addItem(candidate);
    ShowListCount();
    CenterOn(candidate);
    catalogue_.ClearItemEdits();
}

// An item that is not in the catalogue, typed in by the user; never tested for duplicates.
void TodayList::addOneTimeItem() {
    auto answer =
        dialogs_.input("Special item...\r\n\r\n(maximum length of item limited to 30 characters)",
                       "One-time item", "");
    if (!answer || answer->empty()) return;
    const std::string entry =
        makeEntry("special", catalogue::withoutTickMark(answer->substr(0, OneTimeItemLength)));
    v_.TmpList.addItem(entry);
    ShowListCount();
    CenterOn(entry);
}

// Double-click or Delete in TmpList.
void TodayList::removeCurrent() {
    const int current = v_.TmpList.listIndex();
    if (current < 0) return;
    v_.TmpList.removeItem(current);
    ShowListCount();
    catalogue_.ClearItemEdits();
}

// Enter or the right mouse button in TmpList. The changed entry goes back unticked at the
// top of the list (an explicit position, so it stays there until the list is loaded
// again). Enter makes it the current entry; after the right button no entry is current.
void TodayList::modifyCurrent(bool byEnter) {
    auto &list = v_.TmpList;
    const int current = list.listIndex();
    if (current < 0) return; // the right button acts on the current entry, not the line under it
    auto answer = dialogs_.input("Modify item...", "Make changes", list.text(current));
    if (!answer || answer->empty()) return;
    list.removeItem(current);
    list.insertItem(0, catalogue::withoutTickMark(answer->substr(0, ModifiedEntryLength)));
    if (byEnter) list.setListIndex(0);
    // The number of entries is the same, so the status text stays as it is.
}

bool TodayList::CheckForDuplicate(const std::string &candidate) {
    // Hidden while it is searched, so the user sees no flicker.
    auto &list = v_.TmpList;
    const bool wasVisible = list.visible();
    list.setVisible(false);
    const bool duplicate = list.containsTrimmed(candidate);
    list.setVisible(wasVisible);
    return duplicate;
}

// Makes the first entry equal to `entry` (surrounding spaces aside) current; when none is,
// the last entry ends up current, as walking the whole list leaves it.
void TodayList::CenterOn(const std::string &entry) {
    auto &list = v_.TmpList;
    const int n = list.count();
    if (n == 0) return;
    const auto wanted = text::trim(entry);
    int found = n - 1;
    // The hashed duplicate test says at once whether the walk would find anything.
    if (list.containsTrimmed(wanted)) {
        for (int i = 0; i < n; ++i) {
            const std::string &t = list.text(i);
            // Most entries differ in their first letter; only the others are trimmed.
            if (!wanted.empty() && !t.empty() && t[0] != ' ' && t[0] != wanted[0]) continue;
            if (text::trim(t) == wanted) {
                found = i;
                break;
            }
        }
    }
    list.setListIndex(found);
}

} // namespace shopping_list
