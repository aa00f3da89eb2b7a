#include "platform/files.h"
#include "platform/text.h"
#include "shopping_list/today_list.h"

#include <cstring>

namespace shopping_list {

std::string makeEntry(std::string_view category, std::string_view item) {
    std::string e(text::trim(category));
    e += text::DegreeSign;
    e += ' ';
    e += item;
    return e;
}

namespace {

// The number of line feeds in `bytes`: about the number of lines, to size their storage.
std::size_t lineFeeds(std::string_view bytes) {
    std::size_t n = 0;
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while ((at = static_cast<const char *>(
                std::memchr(at, '\n', static_cast<std::size_t>(end - at))))) {
        ++n;
        ++at;
    }
    return n;
}

} // namespace

void TodayList::LoadListFile() {
    files::ensureExists(f_.CurrentListFile);
    std::string content = files::readAll(f_.CurrentListFile);
    stamp_ = files::stampOf(f_.CurrentListFile);
    // The entries are copied straight out of the file's bytes, and the bytes themselves
    // are kept as the base of a later merge: no line is copied twice.
    const bool wasEmpty = v_.TmpList.count() == 0;
    std::vector<ui::ListBox::Entry> entries;
    std::vector<LineView> lines;
    entries.reserve(lineFeeds(content) + 1);
    lines.reserve(entries.capacity());
    forEachListLine(content, [&](std::string_view text, bool ticked) {
        entries.push_back({std::string(text), ticked});
        lines.push_back({text, ticked});
    });
    showing_ = true;
    v_.TmpList.addItems(std::move(entries));
    showing_ = false;
    // A file not in the list's order is shown sorted, and is then not the list as shown.
    const auto &shown = v_.TmpList.entries();
    oursIsBase_ = wasEmpty && std::equal(shown.begin(), shown.end(), lines.begin(), lines.end(),
                                         [](const ui::ListBox::Entry &e, const LineView &l) {
                                             return e.ticked == l.ticked && e.text == l.text;
                                         });
    setBaseBytes(std::move(content), std::move(lines));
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
