/*
 * Records and restores what the main window shows, for the undo history. capture copies texts,
 * list indexes, visibility, status panels, menu marks and the run's globals into a Memory, sharing
 * the editor text and item list with the previous capture (last_) when they are unchanged. restore
 * gets both the state to return to and the state being left, and writes a field only where the two
 * differ. The category and recipe lists are read again from their files rather than from the
 * capture. Menu marks are matched by position, so both captures must walk the same menu tree.
 */
#include "app/screen_memory.h"

#include "app/main_screen.h"

#include <string>
#include <vector>

// One capture. The editor text and item list are shared pointers, so several captures can hold the
// same unchanged copy.
struct ScreenMemory::Memory : undo::Screen::State {
    std::string CatEdit, StdEdit, TmpEdit, MoveEd;
    std::shared_ptr<const std::string> editorText;
    std::shared_ptr<const std::vector<ui::ListBox::Entry>> stdList;
    int catIndex = -1, stdIndex = -1, tmpIndex = -1, file1Index = -1;
    bool moveBoxVisible = false, file1Visible = false, editorVisible = false;
    std::vector<std::string> panels;
    // Check mark and availability of every menu item but undo and redo, in menu order.
    std::vector<std::pair<bool, bool>> menuMarks;
    std::string CurrentListFile, CurrentListName, CurrentRecipe;
    bool RecipeTextChanged = false;
    std::string SelectedCategory, SelectedItem, SelectedItemCategory, LastCategoryName;

    // Estimates the bytes this capture holds: its own size plus the capacity of each string, panel
    // and mark. The shared editor text and item list are counted in full in every capture that
    // points to them.
    std::size_t memoryUse() const override {
        std::size_t n = sizeof(*this);
        for (const auto *t : {&CatEdit, &StdEdit, &TmpEdit, &MoveEd, &CurrentListFile,
                              &CurrentListName, &CurrentRecipe, &SelectedCategory, &SelectedItem,
                              &SelectedItemCategory, &LastCategoryName})
            n += t->capacity();
        for (const auto &p : panels)
            n += sizeof(p) + p.capacity();
        n += menuMarks.capacity() * sizeof(menuMarks[0]);
        if (editorText) n += editorText->capacity();
        if (stdList)
            for (const auto &e : *stdList)
                n += sizeof(e) + e.text.capacity();
        return n;
    }
};

namespace {

// Undo and Redo are skipped in both capture and restore, so their marks are never stored or put
// back.
bool isHistoryItem(const ui::MenuItem &item) {
    return item.name == "mu_Undo" || item.name == "mu_Redo";
}

// Walks depth first, each parent before its children, and still visits the children of the skipped
// items. This order defines the index of each mark in menuMarks.
template <typename F> void eachMenuItem(const std::vector<ui::MenuItem *> &items, F f) {
    for (auto *item : items) {
        if (!isHistoryItem(*item)) f(*item);
        eachMenuItem(item->children, f);
    }
}

// Compares only each entry's text and tick mark; any other field of an entry is ignored.
bool sameEntries(const std::vector<ui::ListBox::Entry> &a,
                 const std::vector<ui::ListBox::Entry> &b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].ticked != b[i].ticked) return false;
    return true;
}

} // namespace

std::shared_ptr<const undo::Screen::State> ScreenMemory::capture() {
    auto m = std::make_shared<Memory>();
    m->CatEdit = s_.CatEdit.text();
    m->StdEdit = s_.StdEdit.text();
    m->TmpEdit = s_.TmpEdit.text();
    m->MoveEd = s_.MoveEd.text();
    // What did not change since the last capture is shared, not copied.
    if (last_ && *last_->editorText == s_.EditorBox.text())
        m->editorText = last_->editorText;
    else
        m->editorText = std::make_shared<const std::string>(s_.EditorBox.text());
    // last_ always has both pointers set, because every capture sets them before it becomes last_.
    if (last_ && sameEntries(*last_->stdList, s_.StdList.entries()))
        m->stdList = last_->stdList;
    else
        m->stdList = std::make_shared<const std::vector<ui::ListBox::Entry>>(s_.StdList.entries());
    m->catIndex = s_.CatList.listIndex();
    m->stdIndex = s_.StdList.listIndex();
    m->tmpIndex = s_.TmpList.listIndex();
    m->file1Index = s_.File1.listIndex();
    m->moveBoxVisible = s_.MoveBox.visible();
    m->file1Visible = s_.File1.visible();
    m->editorVisible = s_.EditorBox.visible();
    for (const auto &p : s_.StatusBar1.panels)
        m->panels.push_back(p.text);
    eachMenuItem(s_.menu.menus(), [&](const ui::MenuItem &item) {
        m->menuMarks.push_back({item.checked, item.enabled});
    });
    m->CurrentListFile = s_.g.CurrentListFile;
    m->CurrentListName = s_.g.CurrentListName;
    m->CurrentRecipe = s_.g.CurrentRecipe;
    m->RecipeTextChanged = s_.g.RecipeTextChanged;
    m->SelectedCategory = s_.catalogue.SelectedCategory;
    m->SelectedItem = s_.catalogue.SelectedItem;
    m->SelectedItemCategory = s_.catalogue.SelectedItemCategory;
    m->LastCategoryName = s_.catalogue.LastCategoryName;
    last_ = m;
    return m;
}

void ScreenMemory::restore(const State &state, const State &leaving) {
    // Both states must come from this class's capture; the casts do not check this.
    const auto &m = static_cast<const Memory &>(state);
    const auto &was = static_cast<const Memory &>(leaving);
    // Only what the step changed is put back: what the user changed since (typed
    // instructions, another selection) stays as it is.
    auto put = [](auto &target, const auto &value, const auto &other) {
        if (value != other) target = value;
    };
    put(s_.g.CurrentListFile, m.CurrentListFile, was.CurrentListFile);
    put(s_.g.CurrentListName, m.CurrentListName, was.CurrentListName);
    put(s_.g.CurrentRecipe, m.CurrentRecipe, was.CurrentRecipe);
    put(s_.catalogue.SelectedCategory, m.SelectedCategory, was.SelectedCategory);
    put(s_.catalogue.SelectedItem, m.SelectedItem, was.SelectedItem);
    put(s_.catalogue.SelectedItemCategory, m.SelectedItemCategory, was.SelectedItemCategory);
    put(s_.catalogue.LastCategoryName, m.LastCategoryName, was.LastCategoryName);
    // Uses the step's index when it differs from the leaving index, and otherwise keeps the
    // current one. For example, step 3 and leaving 5 selects 3, while 4 and 4 keeps whatever is
    // selected now.
    auto putIndex = [](ui::ListBox &list, int index, int other, int current) {
        list.setListIndex(index != other ? index : current);
    };

    // The files are as they were: the lists they fill are read again.
    const int catIndex = s_.CatList.listIndex();
    s_.catalogue.LoadCategoryList();
    putIndex(s_.CatList, m.catIndex, was.catIndex, catIndex);
    // The list is refilled only when the two captures hold different lists and the shown entries
    // differ from the target.
    if (m.stdList != was.stdList && !sameEntries(*m.stdList, s_.StdList.entries())) {
        s_.StdList.clear();
        s_.StdList.addItems(*m.stdList);
    }
    putIndex(s_.StdList, m.stdIndex, was.stdIndex, s_.StdList.listIndex());
    putIndex(s_.TmpList, m.tmpIndex, was.tmpIndex, s_.TmpList.listIndex());
    // As with the categories, File1's index is read before refreshFile1 so it survives the reload.
    const int file1Index = s_.File1.listIndex();
    s_.recipes.refreshFile1();
    putIndex(s_.File1, m.file1Index, was.file1Index, file1Index);

    auto putText = [](ui::TextBox &box, const std::string &text, const std::string &other) {
        if (text != other) box.setText(text);
    };
    putText(s_.CatEdit, m.CatEdit, was.CatEdit);
    putText(s_.StdEdit, m.StdEdit, was.StdEdit);
    putText(s_.TmpEdit, m.TmpEdit, was.TmpEdit);
    putText(s_.MoveEd, m.MoveEd, was.MoveEd);
    putText(s_.EditorBox, *m.editorText, *was.editorText);
    auto putVisible = [](ui::Control &c, bool visible, bool other) {
        if (visible != other) c.setVisible(visible);
    };
    putVisible(s_.MoveBox, m.moveBoxVisible, was.moveBoxVisible);
    putVisible(s_.File1, m.file1Visible, was.file1Visible);
    putVisible(s_.EditorBox, m.editorVisible, was.editorVisible);
    // Panels are matched up to the shortest of the three counts; any extra panels are left as they
    // are.
    for (std::size_t i = 0;
         i < m.panels.size() && i < was.panels.size() && i < s_.StatusBar1.panels.size(); ++i)
        put(s_.StatusBar1.panels[i].text, m.panels[i], was.panels[i]);
    // Each status bar and menu change is made without a signal, so one signal is emitted after all
    // of them are set.
    s_.StatusBar1.changed.emit();
    std::size_t k = 0;
    eachMenuItem(s_.menu.menus(), [&](ui::MenuItem &item) {
        // When either capture holds fewer marks than the menu has items, the remaining items keep
        // their current marks.
        if (k >= m.menuMarks.size() || k >= was.menuMarks.size()) return;
        put(item.checked, m.menuMarks[k].first, was.menuMarks[k].first);
        put(item.enabled, m.menuMarks[k].second, was.menuMarks[k].second);
        ++k;
    });
    s_.menu.changed.emit();
    // Last: setting the instructions' text above is no edit of the user's.
    put(s_.g.RecipeTextChanged, m.RecipeTextChanged, was.RecipeTextChanged);
}
