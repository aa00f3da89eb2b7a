/*
 * Keeps the state of the list box, menu bar, toolbar and status bar models and reports each change
 * to their observers. A list box holds its entries itself or, after showEntries, only as a count
 * and a text callback; most changes first copy those in through takeShownEntries. Next to the
 * entries it keeps counts of trimmed texts for duplicate tests, whether a sorted list still stands
 * in order, and the current index. Most changes update these, tell any edit log what they took
 * away, and emit listChanged. The menu bar allocates every menu item and deletes them when
 * destroyed.
 */
#include "platform/controls.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <stdexcept>

namespace ui {

namespace {

// The strict case-insensitive order used for sorting, for placing entries and for every order
// check.
bool lessNoCase(std::string_view a, std::string_view b) {
    return text::compareNoCase(a, b) < 0;
}

// Whether entry i sorts before the one above it.
bool outOfOrderAt(const std::vector<ListBox::Entry> &entries, std::size_t i) {
    return i > 0 && lessNoCase(entries[i].text, entries[i - 1].text);
}

// Counts the trimmed text of every entry into the empty `counts`, calling `alsoEach(i)` as
// entry i's text is at hand.
void countEntryTexts(const std::vector<ListBox::Entry> &entries, TrimmedCounts &counts,
                     const std::function<void(std::size_t)> &alsoEach) {
    const std::size_t n = entries.size();
    if (n == 0) return;
    std::size_t bytes = 0;
    for (const auto &e : entries)
        bytes += e.text.size();
    counts.reserve(n, bytes);
    // Entry i is hashed while entry i - Ahead goes into the table and the text of entry
    // i + Ahead is fetched: a long list waits for memory once, not once per entry.
    constexpr std::size_t Ahead = 16;
    struct Hashed {
        std::string_view text;
        std::uint32_t hash;
    };
    std::array<Hashed, Ahead> pending{};
    // Slot i % Ahead still holds entry i - Ahead, so that entry is counted before entry i
    // overwrites it; the last Ahead rounds only count. With n = 3, entries 0 to 2 are hashed at i
    // = 0 to 2 and counted at i = 16 to 18.
    for (std::size_t i = 0; i < n + Ahead; ++i) {
        if (i + Ahead < n) __builtin_prefetch(entries[i + Ahead].text.data());
        Hashed &slot = pending[i % Ahead];
        if (i >= Ahead) counts.add(slot.text, slot.hash);
        if (i < n) {
            slot.text = text::trim(entries[i].text);
            slot.hash = TrimmedCounts::hashOf(slot.text);
            counts.prefetch(slot.hash);
            if (alsoEach) alsoEach(i);
        }
    }
}

} // namespace

const std::string &ListBox::shownText(int i) const {
    if (i < 0 || i >= shownCount_) throw std::out_of_range("list entry out of range");
    return shownText_(i);
}

bool ListBox::ticked(int i) const {
    // Shown entries are never ticked, but the index is still checked.
    if (!shown_) return entries_.at(static_cast<std::size_t>(i)).ticked;
    if (i < 0 || i >= shownCount_) throw std::out_of_range("list entry out of range");
    return false;
}

// Drops the list's own entries and its table without telling the edit log; a negative count shows
// none.
void ListBox::showEntries(int n, std::function<const std::string &(int)> textOf) {
    entries_.clear();
    trimmedCounts_.clear();
    shown_ = true;
    shownCount_ = std::max(0, n);
    shownText_ = std::move(textOf);
    listIndex_ = -1;
    listChanged.emit(Change::Reset, -1);
}

// Each text is read once through shownText_. The table, cleared by showEntries, is built again; no
// change is emitted, as what the list shows stays the same.
void ListBox::takeShownEntries() {
    if (!shown_) return;
    std::vector<Entry> taken;
    taken.reserve(static_cast<std::size_t>(shownCount_));
    for (int i = 0; i < shownCount_; ++i)
        taken.push_back({shownText_(i), false});
    shown_ = false;
    shownCount_ = 0;
    shownText_ = nullptr;
    entries_ = std::move(taken);
    inOrder_ = false; // shown in the order of the search that found them
    indexAll();
}

void ListBox::setListIndex(int i) {
    // Any index outside the list, below -1 included, means none; Current is emitted only when the
    // index changes.
    if (i < -1 || i >= count()) i = -1;
    if (listIndex_ == i) return;
    listIndex_ = i;
    listChanged.emit(Change::Current, i);
}

std::string ListBox::currentText() const {
    return listIndex_ < 0 ? std::string() : text(listIndex_);
}

int ListBox::placeFor(std::string_view t) const {
    // Unsorted and shown lists add at the end. upper_bound puts a text after its equals: with "a",
    // "B", "c", a "b" goes to 2.
    if (!sorted_ || shown_) return count();
    return static_cast<int>(
        std::upper_bound(entries_.begin(), entries_.end(), t,
                         [](std::string_view v, const Entry &e) { return lessNoCase(v, e.text); }) -
        entries_.begin());
}

int ListBox::addItem(std::string t, bool tick) {
    takeShownEntries();
    const int at = placeFor(t);
    insertItem(at, std::move(t), tick);
    return at;
}

void ListBox::addItems(std::vector<Entry> batch) {
    if (batch.empty()) return;
    takeShownEntries();
    if (!entries_.empty()) {
        // In a filled list in order, the batch goes in with one move of the entries already there.
        if (inOrder()) return addToFilled(std::move(batch));
        // Out of order, an entry goes where addItem's search lands: one at a time.
        for (auto &e : batch)
            addItem(std::move(e.text), e.ticked);
        return;
    }
    // An empty list takes the batch whole and sorts it at most once, in filled.
    entries_ = std::move(batch);
    // A saved sorted list comes back in order: the pass that indexes the entries checks
    // that too, while each text is at hand, where the sort would compare n log n times.
    bool inOrder = true;
    indexAll([&](std::size_t i) { inOrder = inOrder && !outOfOrderAt(entries_, i); });
    filled(inOrder);
}

// Called only once an empty list has been filled, so the edit log is told the content before was
// empty. stable_sort keeps equal texts in batch order, where one addItem after another would put
// them.
void ListBox::filled(bool inOrder) {
    if (editLog_) editLog_->replaced({});
    const auto byText = [](const Entry &a, const Entry &b) { return lessNoCase(a.text, b.text); };
    if (sorted_ && !inOrder) std::stable_sort(entries_.begin(), entries_.end(), byText);
    inOrder_ = true;
    listIndex_ = -1;
    listChanged.emit(Change::Reset, -1);
}

ListBox::Filling ListBox::prepareFilling(std::vector<Entry> entries) {
    Filling filling;
    filling.entries = std::move(entries);
    const auto &all = filling.entries;
    bool &inOrder = filling.inOrder;
    countEntryTexts(all, filling.counts,
                    [&](std::size_t i) { inOrder = inOrder && !outOfOrderAt(all, i); });
    return filling;
}

void ListBox::addItems(Filling filling) {
    if (filling.entries.empty()) return;
    takeShownEntries();
    // The prepared counts cover only these entries, so they can stand as the list's table only
    // when the list is empty and keeps one; otherwise the plain fill counts again.
    if (!entries_.empty() || !trimmedIndex_) {
        addItems(std::move(filling.entries));
        return;
    }
    entries_ = std::move(filling.entries);
    trimmedCounts_ = std::move(filling.counts);
    filled(filling.inOrder);
}

void ListBox::addToFilled(std::vector<Entry> batch) {
    const std::size_t n = entries_.size(), k = batch.size();
    // Where each goes once all are in, in increasing order: after the equal entries, the
    // earlier added ones among them included, as one addItem after another puts them.
    std::vector<std::size_t> at(k);
    // Example: entries "a", "c", "e" and batch "d", "b" sorted to "b", "d"; upper_bound gives 1
    // and 2, plus j gives final places 1 and 3, for a, b, c, d, e.
    if (sorted_) {
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Entry &a, const Entry &b) { return lessNoCase(a.text, b.text); });
        for (std::size_t j = 0; j < k; ++j)
            at[j] = static_cast<std::size_t>(
                        std::upper_bound(entries_.begin(), entries_.begin() + n, batch[j].text,
                                         [](const std::string &v, const Entry &e) {
                                             return lessNoCase(v, e.text);
                                         }) -
                        entries_.begin()) +
                    j;
    } else {
        for (std::size_t j = 0; j < k; ++j)
            at[j] = n + j;
    }
    for (const auto &e : batch)
        indexAdd(e.text);
    // Filled from the end: each entry already there moves once, to its final place.
    entries_.resize(n + k);
    std::size_t old = n; // the entries before this one have not moved yet
    for (std::size_t j = k; j-- > 0;) {
        // Old entries from at[j] - j on shift by j + 1. In the example, j = 1 moves "e" from 2 to
        // 4 and puts "d" at 3; j = 0 moves "c" from 1 to 2 and puts "b" at 1.
        while (old > at[j] - j) {
            --old;
            entries_[old + j + 1] = std::move(entries_[old]);
        }
        entries_[at[j]] = std::move(batch[j]);
    }
    // Each insertion at or before the current entry moves it down one: with "c" current at 1 and
    // places 1 and 3, it ends at 2.
    for (const std::size_t i : at)
        if (listIndex_ >= static_cast<int>(i)) ++listIndex_;
    // inOrder_ is left as it was: a sorted list got each entry at its sorted place, and an
    // unsorted one ignores the flag.
    reportInserted(at, k <= RowByRow);
}

void ListBox::reportInserted(const std::vector<std::size_t> &at, bool rowByRow) {
    if (editLog_)
        for (const std::size_t i : at)
            editLog_->inserted(static_cast<int>(i));
    if (!rowByRow) {
        listChanged.emit(Change::Reset, -1);
        return;
    }
    for (const std::size_t i : at)
        listChanged.emit(Change::Inserted, static_cast<int>(i));
}

// i runs to `to` inclusive and each entry is compared with the one before it, so both edges of the
// new range are checked as well as its inside.
bool ListBox::inOrderAround(std::size_t from, std::size_t to) const {
    if (!sorted_) return true;
    for (std::size_t i = from; i <= to && i < entries_.size(); ++i)
        if (outOfOrderAt(entries_, i)) return false;
    return true;
}

void ListBox::insertItem(int index, std::string t, bool tick) {
    takeShownEntries();
    index = std::clamp(index, 0, count());
    indexAdd(t);
    entries_.insert(entries_.begin() + index, Entry{std::move(t), tick});
    const auto at = static_cast<std::size_t>(index);
    // The new entry is checked against both neighbours; once false, inOrder_ stays so until the
    // list is filled again.
    inOrder_ = inOrder_ && inOrderAround(at, at + 1);
    if (listIndex_ >= index) ++listIndex_;
    if (editLog_) editLog_->inserted(index);
    listChanged.emit(Change::Inserted, index);
}

// Removing keeps any order, so inOrder_ is not touched; removing the current entry leaves none
// current.
void ListBox::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    takeShownEntries();
    indexRemove(entries_[static_cast<std::size_t>(index)].text);
    Entry gone = std::move(entries_[static_cast<std::size_t>(index)]);
    entries_.erase(entries_.begin() + index);
    if (editLog_) editLog_->removed(index, std::move(gone));
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    listChanged.emit(Change::Removed, index);
}

void ListBox::replaceRange(int first, int count, std::vector<Entry> with) {
    takeShownEntries();
    first = std::clamp(first, 0, this->count());
    count = std::clamp(count, 0, this->count() - first);
    const int added = static_cast<int>(with.size());
    if (count == 0 && added == 0) return;
    const auto at = [this](int i) { return entries_.begin() + i; };
    std::vector<Entry> gone(std::make_move_iterator(at(first)),
                            std::make_move_iterator(at(first + count)));
    for (const auto &e : gone)
        indexRemove(e.text);
    for (const auto &e : with)
        indexAdd(e.text);
    // The entries after the range move once, by the difference in length.
    const int common = std::min(count, added);
    // With count 3 and one added, one place is overwritten and two are erased, so the entries
    // after move up once by two.
    std::move(with.begin(), with.begin() + common, at(first));
    if (count > added)
        entries_.erase(at(first + common), at(first + count));
    else
        entries_.insert(at(first + common), std::make_move_iterator(with.begin() + common),
                        std::make_move_iterator(with.end()));
    const auto from = static_cast<std::size_t>(first);
    inOrder_ = inOrder_ && inOrderAround(from, from + static_cast<std::size_t>(added));
    // With first 2, count 3 and one added, a current index of 6 becomes 4; a current entry inside
    // the range is gone.
    if (listIndex_ >= first + count)
        listIndex_ += added - count;
    else if (listIndex_ >= first)
        listIndex_ = -1;
    if (editLog_) editLog_->rangeReplaced(first, std::move(gone), added);
    if (static_cast<std::size_t>(count + added) > RowByRow) {
        listChanged.emit(Change::Reset, -1);
        return;
    }
    // Each removal is reported at `first`, since the entries after it have moved up.
    for (int i = 0; i < count; ++i)
        listChanged.emit(Change::Removed, first);
    for (int i = 0; i < added; ++i)
        listChanged.emit(Change::Inserted, first + i);
}

void ListBox::clear() {
    shown_ = false;
    shownCount_ = 0;
    shownText_ = nullptr;
    // Shown entries were never the list's own and are not logged; an empty list logs nothing.
    if (editLog_ && !entries_.empty()) {
        std::vector<Entry> before;
        before.swap(entries_);
        editLog_->replaced(std::move(before));
    }
    entries_.clear();
    trimmedCounts_.clear();
    inOrder_ = true;
    listIndex_ = -1;
    listChanged.emit(Change::Reset, -1);
}

bool ListBox::containsTrimmed(std::string_view t) const {
    // Shown entries, and lists without the table, are searched one by one; otherwise one hash
    // lookup answers.
    if (shown_) {
        for (int i = 0; i < shownCount_; ++i)
            if (text::trim(shownText_(i)) == text::trim(t)) return true;
        return false;
    }
    if (!trimmedIndex_)
        return std::any_of(entries_.begin(), entries_.end(), [wanted = text::trim(t)](auto &e) {
            return text::trim(e.text) == wanted;
        });
    return trimmedCounts_.contains(text::trim(t));
}

std::optional<std::size_t> ListBox::countTrimmed(std::string_view t) const {
    if (shown_ || !trimmedIndex_) return std::nullopt;
    return trimmedCounts_.count(text::trim(t));
}

void ListBox::setTrimmedIndex(bool on) {
    trimmedIndex_ = on;
    trimmedCounts_.clear();
    indexAll();
}

void ListBox::indexAdd(const std::string &t) {
    if (trimmedIndex_) trimmedCounts_.add(text::trim(t));
}

void ListBox::indexAll(const std::function<void(std::size_t)> &alsoEach) {
    if (trimmedIndex_) {
        countEntryTexts(entries_, trimmedCounts_, alsoEach);
        return;
    }
    // Without the table the callback still runs for each entry, so the order checks made through
    // it are not skipped.
    if (alsoEach)
        for (std::size_t i = 0; i < entries_.size(); ++i)
            alsoEach(i);
}

void ListBox::indexRemove(const std::string &t) {
    if (!trimmedIndex_) return;
    trimmedCounts_.remove(text::trim(t));
}

void ListBox::setTicked(int i, bool t) {
    takeShownEntries();
    // at() throws for a bad index; setting the tick an entry already has logs and emits nothing.
    auto &e = entries_.at(static_cast<std::size_t>(i));
    if (e.ticked == t) return;
    e.ticked = t;
    if (editLog_) editLog_->tickToggled(i);
    listChanged.emit(Change::Ticked, i);
}

void ListBox::tickByUser(int i, bool t) {
    if (i < 0 || i >= count()) return;
    if (handles(Event::ItemCheck))
        raise(Event::ItemCheck, EventArgs{i, t ? "1" : "0", true});
    else
        setTicked(i, t);
}

void ListBox::swapEntries(std::vector<Entry> &other) {
    if (entries_.empty() && other.empty()) return;
    takeShownEntries();
    if (editLog_) editLog_->replaced(entries_);
    entries_.swap(other);
    // The duplicate test's index is made again for the entries now held.
    trimmedCounts_.clear();
    inOrder_ = true;
    indexAll([this](std::size_t i) { inOrder_ = inOrder_ && !outOfOrderAt(entries_, i); });
    listIndex_ = -1;
    listChanged.emit(Change::Reset, -1);
}

// Every item, top-level or child, is in all_ once, so each is deleted once.
MenuBar::~MenuBar() {
    for (auto *m : all_)
        delete m;
}

MenuItem &MenuBar::add(MenuItem *parent, std::string name, std::string caption,
                       std::string shortcut) {
    auto *m = new MenuItem;
    m->name = std::move(name);
    m->caption = std::move(caption);
    m->shortcut = std::move(shortcut);
    all_.push_back(m);
    (parent ? parent->children : menus_).push_back(m);
    return *m;
}

MenuItem &MenuBar::separator(MenuItem *parent, std::string name) {
    auto &m = add(parent, std::move(name), "-");
    m.separator = true;
    return m;
}

MenuItem *MenuBar::find(const std::string &name) const {
    for (auto *m : all_)
        if (m->name == name) return m;
    return nullptr;
}

MenuItem &MenuBar::item(const std::string &name) const {
    auto *m = find(name);
    if (!m) throw std::logic_error("no menu item " + name);
    return *m;
}

// An unknown name throws through item(); changed is emitted even when the value is the same.
void MenuBar::setChecked(const std::string &name, bool v) {
    item(name).checked = v;
    changed.emit();
}
void MenuBar::setEnabled(const std::string &name, bool v) {
    item(name).enabled = v;
    changed.emit();
}
void MenuBar::setVisible(const std::string &name, bool v) {
    item(name).visible = v;
    changed.emit();
}
void MenuBar::setCaption(const std::string &name, std::string c) {
    item(name).caption = std::move(c);
    changed.emit();
}

void Toolbar::setButtonEnabled(const std::string &key, bool e) {
    ToolButton *b = find(key);
    if (!b) throw std::logic_error("no toolbar button " + key);
    b->enabled = e;
    changed.emit();
}

ToolButton *Toolbar::find(const std::string &key) {
    for (auto &b : buttons)
        if (!b.separator() && b.key == key) return &b;
    return nullptr;
}

void Toolbar::clearToolTips() {
    for (auto &b : buttons)
        b.toolTip.clear();
    changed.emit();
}

void StatusBar::setPanelText(int position, std::string t) {
    // Positions count from 1; 0 or one past the last panel throws from at().
    panels.at(static_cast<std::size_t>(position - 1)).text = std::move(t);
    changed.emit();
}

} // namespace ui
