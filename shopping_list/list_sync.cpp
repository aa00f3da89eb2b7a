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
        oursIsBase_ = false;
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
    const auto onDisk = files::stampOf(f_.CurrentListFile);
    // A file that is missing now was cleared here or is being replaced: this copy's list
    // is written as it is. One changed by another copy is merged in first.
    if (onDisk.exists && onDisk != stamp_) {
        const std::string theirs = files::readAll(f_.CurrentListFile);
        mergeIntoList(lineViews(theirs));
    }
    writeLines();
}

std::vector<LineView> TodayList::entryViews(std::size_t from, std::size_t to) const {
    const auto &entries = v_.TmpList.entries();
    std::vector<LineView> views;
    views.reserve(to - from);
    for (std::size_t i = from; i < to; ++i)
        views.push_back({entries[i].text, entries[i].ticked});
    return views;
}

bool TodayList::mergeIntoList(const std::vector<LineView> &theirs) {
    const auto ours = entryViews(0, v_.TmpList.entries().size());
    const auto &base = baseViews();
    // Another copy usually changed a few entries of the list: only those are merged and
    // put in their place, and the rest of the list stays as it is shown. A list in its
    // sorted order takes them where a refill would sort them; one with an entry moved to
    // the top is refilled, which sorts it.
    std::optional<MergeWindow> window;
    if (v_.TmpList.inOrder())
        window = mergeWindow(base, ours, theirs, [this](std::string_view text) {
            return v_.TmpList.countTrimmed(text);
        });
    if (window) {
        const auto theirWindow =
            std::span(theirs).subspan(window->first, window->theirsEnd - window->first);
        return showWindow(std::move(*window), theirWindow);
    }
    showLines(mergeLists(base, ours, theirs));
    const auto &shown = v_.TmpList.entries();
    return std::equal(shown.begin(), shown.end(), theirs.begin(), theirs.end(),
                      [](const ui::ListBox::Entry &e, const LineView &t) {
                          return sameEntry({e.text, e.ticked}, t);
                      });
}

void TodayList::writeLines() {
    const auto &entries = v_.TmpList.entries();
    std::string content;
    std::size_t size = 0;
    for (const auto &e : entries)
        size += e.text.size() + 3;
    content.reserve(size);
    // Whether the file's bytes read back as these entries, one line each, surrounding
    // spaces aside (the merge tells entries without them): then the bytes can be the base
    // of the next merge, and the entries need no copy. Their lines are noted as they are
    // written (the text has all the room it needs, so it does not move).
    bool exact = true;
    std::vector<LineView> lines;
    lines.reserve(entries.size());
    for (const auto &e : entries) {
        const auto trimmed = text::trim(e.text);
        appendListLine(content, trimmed, e.ticked);
        exact = exact && readsBack(trimmed, e.ticked);
        if (exact)
            lines.push_back({std::string_view(content).substr(content.size() - 2 - trimmed.size(),
                                                              trimmed.size()),
                             e.ticked});
    }
    // A file that already holds exactly this is left alone: in a synced folder every
    // needless write is a change to send, and one that can meet another computer's.
    const bool same = files::holdsExactly(f_.CurrentListFile, content);
    if (same) {
        stamp_ = files::stampOf(f_.CurrentListFile);
    } else {
        // Written whole to a temporary file and renamed over the old one, so a failure
        // leaves the previous list file as it was.
        files::writeAtomic(f_.CurrentListFile, content);
        // The stamp is taken as this copy's own only when the file still holds what was
        // written: another copy may have replaced it in the meantime, and then the next
        // look merges its entries in.
        const auto written = files::stampOf(f_.CurrentListFile);
        const bool ours = files::holdsExactly(f_.CurrentListFile, content) &&
                          files::stampOf(f_.CurrentListFile) == written;
        stamp_ = ours ? written : files::Stamp{};
    }
    if (exact)
        setBaseBytes(std::move(content), std::move(lines));
    else
        setBase(this->lines());
    unsaved_ = false;
    oursIsBase_ = true;
}

bool TodayList::pickUpChangesOnDisk() {
    const auto onDisk = files::stampOf(f_.CurrentListFile);
    if (!onDisk.exists || onDisk == stamp_) return false;
    std::string theirs = files::readAll(f_.CurrentListFile);
    if (baseInBytes_ && theirs == baseBytes_) { // touched, not changed
        stamp_ = onDisk;
        return false;
    }
    if (const auto picked = pickUpChangedLines(theirs)) {
        if (*picked != Picked::Merged) stamp_ = onDisk;
        if (*picked == Picked::Touched) return false;
        if (*picked == Picked::Merged) writeLines();
        return true;
    }
    auto theirLines = lineViews(theirs);
    if (theirLines == baseViews()) { // written again in another way, not changed
        stamp_ = onDisk;
        return false;
    }
    if (mergeIntoList(theirLines)) { // nothing of this copy's own to add: the file stays untouched
        stamp_ = onDisk;
        takeAsBase(std::move(theirs), std::move(theirLines));
    } else {
        writeLines();
    }
    return true;
}

std::optional<TodayList::Picked> TodayList::pickUpChangedLines(std::string &theirs) {
    // Only while today's list is the base as it stands, in its sorted order: then the
    // lines both files begin and end with are today's list's too, and only the lines
    // between them are read and merged.
    if (!oursIsBase_ || !baseInBytes_ || !v_.TmpList.inOrder()) return std::nullopt;
    const std::span<const LineView> base = baseViews();
    const auto d = differingLines(baseBytes_, base, theirs);
    const auto theirWindow =
        lineViews(std::string_view(theirs).substr(d.theirsFrom, d.theirsTo - d.theirsFrom));
    const auto baseWindow = base.subspan(d.first, d.baseEnd - d.first);
    if (std::ranges::equal(theirWindow, baseWindow)) return Picked::Touched;
    // Today's list has the base's entries line for line, some maybe with the padding
    // they are shown with: its own window has their texts as shown.
    if (v_.TmpList.entries().size() != base.size()) return std::nullopt;
    const auto ourWindow = entryViews(d.first, d.baseEnd);
    auto window =
        mergeBetween(d.first, {baseWindow, ourWindow, theirWindow}, base.subspan(d.baseEnd),
                     [this](std::string_view text) { return v_.TmpList.countTrimmed(text); });
    if (!window) return std::nullopt;
    if (!showWindow(std::move(*window), theirWindow)) return Picked::Merged;
    // Today's list is their file now: its lines, as views into their bytes, are the
    // base's lines before and after the window, moved over, and the window's.
    std::vector<LineView> lines;
    lines.reserve(base.size() - baseWindow.size() + theirWindow.size());
    const auto moved = [&](const LineView &l, std::ptrdiff_t by) {
        return LineView{std::string_view(theirs.data() + (l.text.data() - baseBytes_.data()) + by,
                                         l.text.size()),
                        l.ticked};
    };
    for (const auto &l : base.first(d.first))
        lines.push_back(moved(l, 0));
    lines.insert(lines.end(), theirWindow.begin(), theirWindow.end());
    const auto grown =
        static_cast<std::ptrdiff_t>(theirs.size()) - static_cast<std::ptrdiff_t>(baseBytes_.size());
    for (const auto &l : base.subspan(d.baseEnd))
        lines.push_back(moved(l, grown));
    takeAsBase(std::move(theirs), std::move(lines));
    return Picked::Theirs;
}

void TodayList::ownListFile() {
    stamp_ = files::stampOf(f_.CurrentListFile);
    if (stamp_.exists)
        setBaseBytes(files::readAll(f_.CurrentListFile));
    else
        setBase(lines());
}

void TodayList::mergeFrom(const std::string &path) {
    auto theirs = parseListLines(files::readAll(path));
    writeListFile(); // the list file's own changes first, so the copy merges into them
    // What the two copies last had in common is not known, so nothing either holds is
    // taken for removed: the result has every entry of both.
    showLines(mergeLists({}, lines(), theirs));
    writeLines();
}

const std::vector<LineView> &TodayList::baseViews() {
    if (!baseViewsMade_) {
        baseViews_ = baseInBytes_ ? lineViews(baseBytes_) : lineViews(base_);
        baseViewsMade_ = true;
    }
    return baseViews_;
}

void TodayList::setBase(std::vector<ListLine> lines) {
    base_ = std::move(lines);
    baseBytes_ = {};
    baseInBytes_ = false;
    baseViews_.clear();
    baseViewsMade_ = false;
}

void TodayList::takeAsBase(std::string bytes, std::vector<LineView> lines) {
    setBaseBytes(std::move(bytes), std::move(lines));
    unsaved_ = false;
    oursIsBase_ = true;
}

void TodayList::setBaseBytes(std::string bytes, std::vector<LineView> views) {
    base_ = {};
    const char *const was = bytes.data();
    baseBytes_ = std::move(bytes);
    baseInBytes_ = true;
    // Views into the bytes stay good when the move kept their buffer (a short text is
    // copied instead), and then need not be made again.
    baseViewsMade_ = !views.empty() && baseBytes_.data() == was;
    baseViews_ = baseViewsMade_ ? std::move(views) : std::vector<LineView>{};
}

bool TodayList::showWindow(MergeWindow window, std::span<const LineView> theirWindow) {
    const auto toEntries = [](std::vector<ListLine> &lines) {
        std::vector<ui::ListBox::Entry> entries;
        entries.reserve(lines.size());
        for (auto &l : lines)
            entries.push_back({std::move(l.text), l.ticked});
        return entries;
    };
    auto &list = v_.TmpList;
    const bool hadCurrent = list.listIndex() >= 0;
    const std::string current(text::trim(list.currentText()));
    showing_ = true;
    const int first = static_cast<int>(window.first);
    const int kept = static_cast<int>(window.inWindow.size());
    list.replaceRange(first, static_cast<int>(window.oursEnd - window.first),
                      toEntries(window.inWindow));
    // Whether the entries only theirs has all go into the window: then the entries around
    // it are theirs as they were, and only the window need be compared with theirs.
    bool inWindow = true;
    for (const auto &l : window.appended) {
        const int at = list.placeFor(l.text);
        inWindow = inWindow && at >= first && at <= first + kept;
    }
    const std::size_t added = window.appended.size();
    list.addItems(toEntries(window.appended));
    // A current entry the merge replaced is found again by its text, as after a refill.
    if (hadCurrent && list.listIndex() < 0) selectByText(current);
    showing_ = false;
    ShowListCount();
    if (!inWindow || static_cast<std::size_t>(kept) + added != theirWindow.size()) return false;
    const auto &entries = list.entries();
    return std::equal(theirWindow.begin(), theirWindow.end(), entries.begin() + first,
                      [](const LineView &t, const ui::ListBox::Entry &e) {
                          return sameEntry({e.text, e.ticked}, t);
                      });
}

void TodayList::selectByText(const std::string &trimmed) {
    if (trimmed.empty()) return;
    for (int i = 0; i < v_.TmpList.count(); ++i)
        if (text::trim(v_.TmpList.text(i)) == trimmed) {
            v_.TmpList.setListIndex(i);
            return;
        }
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
    selectByText(current);
    showing_ = false;
    ShowListCount();
}

} // namespace shopping_list
