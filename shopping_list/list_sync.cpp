// Today's list kept in step with its file while the application runs: written soon after
// each change, and merged with what another copy of the application (on this computer or
// on another that shares the folder through a sync tool) wrote to the file meanwhile.
// A merged list is shown in TmpList's own order and written in that order, as a save
// writes it.
#include "platform/files.h"
#include "platform/text.h"
#include "shopping_list/today_list.h"

namespace shopping_list {

TodayList::TodayList(ListView view, ListFile file, platform::Dialogs &dialogs,
                     catalogue::Catalogue &catalogue)
    : v_(view), f_(file), dialogs_(dialogs), catalogue_(catalogue) {
    v_.TmpList.listChanged.connect([this](ui::ListBox::Change change, int) {
        if (showing_ || change == ui::ListBox::Change::Current) return;
        unsaved_ = true;
        if (onEdited) onEdited();
    });
}

std::vector<ListLine> TodayList::lines() const {
    std::vector<ListLine> result;
    result.reserve(v_.TmpList.entries().size());
    for (const auto &e : v_.TmpList.entries())
        result.push_back({e.text, e.ticked});
    return result;
}

void TodayList::writeListFile() {
    auto current = lines();
    const auto onDisk = files::stampOf(f_.CurrentListFile);
    // A file that is missing now was cleared here or is being replaced: this copy's list
    // is written as it is. One changed by another copy is merged in first.
    if (onDisk.exists && onDisk != stamp_) {
        showLines(mergeLists(base_, current, parseListLines(files::readAll(f_.CurrentListFile))));
        current = lines();
    }
    writeLines(current);
}

void TodayList::writeLines(const std::vector<ListLine> &lines) {
    const std::string content = formatListLines(lines);
    // A file that already holds exactly this is left alone: in a synced folder every
    // needless write is a change to send, and one that can meet another computer's.
    if (files::exists(f_.CurrentListFile) && files::readAll(f_.CurrentListFile) == content) {
        stamp_ = files::stampOf(f_.CurrentListFile);
        base_ = lines;
        unsaved_ = false;
        return;
    }
    // Written whole to a temporary file and renamed over the old one, so a failure
    // leaves the previous list file as it was.
    files::writeAtomic(f_.CurrentListFile, content);
    // The stamp is taken as this copy's own only when the file still holds what was
    // written: another copy may have replaced it in the meantime, and then the next look
    // merges its entries in.
    const auto written = files::stampOf(f_.CurrentListFile);
    const bool ours = files::readAll(f_.CurrentListFile) == content &&
                      files::stampOf(f_.CurrentListFile) == written;
    stamp_ = ours ? written : files::Stamp{};
    base_ = lines;
    unsaved_ = false;
}

bool TodayList::pickUpChangesOnDisk() {
    const auto onDisk = files::stampOf(f_.CurrentListFile);
    if (!onDisk.exists || onDisk == stamp_) return false;
    auto theirs = parseListLines(files::readAll(f_.CurrentListFile));
    if (theirs == base_) { // touched, not changed
        stamp_ = onDisk;
        return false;
    }
    showLines(mergeLists(base_, lines(), theirs));
    auto merged = lines();
    if (merged == theirs) { // nothing of this copy's own to add: the file stays untouched
        stamp_ = onDisk;
        base_ = std::move(merged);
        unsaved_ = false;
    } else {
        writeLines(merged);
    }
    return true;
}

void TodayList::mergeFrom(const std::string &path) {
    auto theirs = parseListLines(files::readAll(path));
    writeListFile(); // the list file's own changes first, so the copy merges into them
    // What the two copies last had in common is not known, so nothing either holds is
    // taken for removed: the result has every entry of both.
    showLines(mergeLists({}, lines(), theirs));
    writeLines(lines());
}

void TodayList::showLines(const std::vector<ListLine> &lines) {
    const std::string current(text::trim(v_.TmpList.currentText()));
    std::vector<ui::ListBox::Entry> entries;
    entries.reserve(lines.size());
    for (const auto &l : lines)
        entries.push_back({l.text, l.ticked});
    showing_ = true;
    v_.TmpList.clear();
    v_.TmpList.addItems(std::move(entries));
    if (!current.empty()) {
        for (int i = 0; i < v_.TmpList.count(); ++i)
            if (text::trim(v_.TmpList.text(i)) == current) {
                v_.TmpList.setListIndex(i);
                break;
            }
    }
    showing_ = false;
    ShowListCount();
}

} // namespace shopping_list
