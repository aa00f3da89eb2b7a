#include "app/screen_memory.h"

#include "app/main_screen.h"

#include <string>
#include <vector>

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

bool isHistoryItem(const ui::MenuItem &item) {
    return item.name == "mu_Undo" || item.name == "mu_Redo";
}

template <typename F> void eachMenuItem(const std::vector<ui::MenuItem *> &items, F f) {
    for (auto *item : items) {
        if (!isHistoryItem(*item)) f(*item);
        eachMenuItem(item->children, f);
    }
}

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

void ScreenMemory::restore(const State &state) {
    const auto &m = static_cast<const Memory &>(state);
    s_.g.CurrentListFile = m.CurrentListFile;
    s_.g.CurrentListName = m.CurrentListName;
    s_.g.CurrentRecipe = m.CurrentRecipe;
    s_.catalogue.SelectedCategory = m.SelectedCategory;
    s_.catalogue.SelectedItem = m.SelectedItem;
    s_.catalogue.SelectedItemCategory = m.SelectedItemCategory;
    s_.catalogue.LastCategoryName = m.LastCategoryName;

    // The files are as they were: the lists they fill are read again.
    s_.catalogue.LoadCategoryList();
    s_.CatList.setListIndex(m.catIndex);
    if (!sameEntries(*m.stdList, s_.StdList.entries())) {
        s_.StdList.clear();
        s_.StdList.addItems(*m.stdList);
    }
    s_.StdList.setListIndex(m.stdIndex);
    s_.TmpList.setListIndex(m.tmpIndex);
    s_.recipes.refreshFile1();
    s_.File1.setListIndex(m.file1Index);

    s_.CatEdit.setText(m.CatEdit);
    s_.StdEdit.setText(m.StdEdit);
    s_.TmpEdit.setText(m.TmpEdit);
    s_.MoveEd.setText(m.MoveEd);
    s_.EditorBox.setText(*m.editorText);
    s_.MoveBox.setVisible(m.moveBoxVisible);
    s_.File1.setVisible(m.file1Visible);
    s_.EditorBox.setVisible(m.editorVisible);
    for (std::size_t i = 0; i < m.panels.size() && i < s_.StatusBar1.panels.size(); ++i)
        s_.StatusBar1.panels[i].text = m.panels[i];
    s_.StatusBar1.changed.emit();
    std::size_t k = 0;
    eachMenuItem(s_.menu.menus(), [&](ui::MenuItem &item) {
        if (k >= m.menuMarks.size()) return;
        item.checked = m.menuMarks[k].first;
        item.enabled = m.menuMarks[k].second;
        ++k;
    });
    s_.menu.changed.emit();
    // Last: setting the instructions' text above is no edit of the user's.
    s_.g.RecipeTextChanged = m.RecipeTextChanged;
}
