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
    auto lines = files::readLines(f_.CurrentListFile);
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(lines.size());
    for (auto &line : lines) {
        if (!line.empty() && line[0] == '*')
            entries.push_back({line.substr(1), true});
        else
            entries.push_back({std::move(line), false});
    }
    v_.TmpList.addItems(std::move(entries));
    ShowListCount();
}

void TodayList::SaveListFile() {
    v_.TmpList.setListIndex(-1);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(v_.TmpList.count()));
    for (const auto &e : v_.TmpList.entries()) {
        auto t = text::trim(e.text);
        if (t.empty()) continue;
        std::string line;
        line.reserve(t.size() + 1);
        if (e.ticked) line += '*'; // a ticked entry is marked by a leading "*"
        line += t;
        lines.push_back(std::move(line));
    }
    // Written whole to a temporary file and renamed over the old one, so a failure
    // leaves the previous list file as it was.
    files::writeAtomic(f_.CurrentListFile, files::joinLines(lines));
}

void TodayList::ShowListCount() {
    v_.StatusBar1.setPanelText(2, text::number(v_.TmpList.count()) + " Items listed for: " +
                                      f_.CurrentListName);
}

} // namespace shopping_list
