#include "platform/files.h"
#include "platform/text.h"
#include "shopping_list/today_list.h"

namespace shopping_list {

std::string makeEntry(std::string_view category, std::string_view item) {
    std::string e(text::trim(category));
    e += text::DegreeSign;
    e += ' ';
    e += item;
    return e;
}

void TodayList::LoadListFile() {
    files::ensureExists(f_.CurrentListFile);
    auto lines = parseListLines(files::readAll(f_.CurrentListFile));
    stamp_ = files::stampOf(f_.CurrentListFile);
    base_ = lines;
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(lines.size());
    for (auto &line : lines)
        entries.push_back({std::move(line.text), line.ticked});
    showing_ = true;
    v_.TmpList.addItems(std::move(entries));
    showing_ = false;
    unsaved_ = false;
    ShowListCount();
}

void TodayList::SaveListFile() {
    v_.TmpList.setListIndex(-1);
    writeListFile();
}

void TodayList::ShowListCount() {
    v_.StatusBar1.setPanelText(2, text::number(v_.TmpList.count()) +
                                      " Items listed for: " + f_.CurrentListName);
}

} // namespace shopping_list
