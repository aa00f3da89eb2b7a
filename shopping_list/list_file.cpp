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

ListFileReading readListFile(const std::string &path) {
    ListFileReading reading;
    reading.path = path;
    // Stamped before the reading: a change made while it is read shows as a moved stamp.
    reading.fileStamp = files::FileStamp::of(path);
    reading.stamp = files::stampOf(path);
    reading.content = files::readAll(path);
    // The entries are copied straight out of the file's bytes, and the bytes themselves
    // are kept as the base of a later merge: no line is copied twice.
    reading.lines = lineViews(reading.content);
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(reading.lines.size());
    for (const auto &l : reading.lines)
        entries.push_back({std::string(l.text), l.ticked});
    reading.filling = ui::ListBox::prepareFilling(std::move(entries));
    return reading;
}

void TodayList::LoadListFile() {
    files::ensureExists(f_.CurrentListFile);
    takeReading(readListFile(f_.CurrentListFile));
}

void TodayList::LoadListFile(std::optional<ListFileReading> aside) {
    const std::string &path = f_.CurrentListFile;
    if (aside && aside->path == path && aside->fileStamp.settled() &&
        files::FileStamp::of(path) == aside->fileStamp)
        takeReading(std::move(*aside));
    else
        LoadListFile();
}

void TodayList::takeReading(ListFileReading reading) {
    stamp_ = reading.stamp;
    // An empty list takes the file's lines in their order unless it sorts them (a file
    // not in the list's order): then it shows exactly the file's lines, the base.
    oursIsBase_ = v_.TmpList.count() == 0 && (reading.filling.inOrder || !v_.TmpList.sorted());
    showing_ = true;
    v_.TmpList.addItems(std::move(reading.filling));
    showing_ = false;
    setBaseBytes(std::move(reading.content), std::move(reading.lines));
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
