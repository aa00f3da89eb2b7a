#include "catalogue/find_window.h"

#include "catalogue/records.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr int Enter = 13, Escape = 27, Up = 38, Down = 40;

// The whole records of a catalogue file as the loading counts them: a damaged last
// record that counts is padded with spaces, one that does not is dropped.
std::string recordBytes(const std::string &path, std::size_t recordLength) {
    return files::RecordFile(path, recordLength).takeBytes();
}

int indexOf(const ui::ListBox &list, const std::string &text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.text(i) == text) return i;
    return -1;
}

// The text as today's list shows an entry ("Category° Item"), tested without making it.
bool showsAs(const ItemIndex &index, ItemIndex::Entry e, std::string_view shown) {
    const auto category = text::trim(index.category(e));
    const auto item = text::trim(index.item(e));
    return shown.size() == category.size() + 2 + item.size() && shown.starts_with(category) &&
           shown[category.size()] == text::DegreeSign && shown[category.size() + 1] == ' ' &&
           shown.ends_with(item);
}

} // namespace

FindWindow::FindWindow(platform::Dialogs &dialogs, platform::Forms &forms, Catalogue &catalogue,
                       CatalogueLists lists, AddItem addItem)
    : ui::Window("FindForm", dialogs), forms_(forms), catalogue_(catalogue), lists_(lists),
      addItem_(std::move(addItem)) {
    form.setCaption("Find Item");
    form.setVisible(false);
    form.setBounds(0, 0, 5400, 5700);
    place(FindEd, 120, 120, 5040, 315, "Type part of an item's name");
    FindEd.maxLength = 30;
    place(FindLabel, 120, 480, 5040, 255, nullptr);
    // Refilled whole on every keystroke and never tested for duplicates.
    FindList.setTrimmedIndex(false);
    place(FindList, 120, 780, 5040, 3960,
          "Double-click or Enter to add to list, Ctrl+Enter to show in the catalogue");
    place(FindAdd, 120, 4860, 2400, 375, "Add the selected item to your shopping list");
    FindAdd.setCaption("Add to List");
    place(FindShow, 2760, 4860, 2400, 375, "Show the selected item in the catalogue");
    FindShow.setCaption("Show in Catalogue");
    FindEd.setAccessibleName("Find");
    FindList.setAccessibleName("Matching Items");

    connect("FindEd_Change", [this] { search(); });
    connect("FindEd_KeyDown", [this](ui::EventArgs &a) { keyDown(a.code); });
    // The list moves its own current entry with the arrow keys.
    connect("FindList_KeyDown", [this](ui::EventArgs &a) {
        if (a.code == Enter || a.code == Escape) keyDown(a.code);
    });
    connect("FindList_DblClick", [this] { addCurrent(); });
    connect("FindAdd_Click", [this] { addCurrent(); });
    connect("FindShow_Click", [this] { showCurrent(); });
}

void FindWindow::open() {
    // Built here, if the catalogue changed, rather than on the first keystroke. The box
    // keeps its text between openings; the catalogue may have changed since.
    if (!indexCurrent()) rebuildIndex();
    showResults();
    forms_.show(*this);
}

void FindWindow::close() {
    if (form.visible()) forms_.close(*this);
}

bool FindWindow::indexCurrent() const {
    return indexed_ && indexedChanges_ == catalogue_.changes() && categoriesStamp_.settled() &&
           itemsStamp_.settled() &&
           categoriesStamp_ == files::FileStamp::of(catalogue_.path(CategoryFile)) &&
           itemsStamp_ == files::FileStamp::of(catalogue_.path(ItemFile));
}

void FindWindow::prepareIndex() try {
    if (indexed_ || prepared_) return;
    Prepared p;
    p.categoriesStamp = files::FileStamp::of(catalogue_.path(CategoryFile));
    p.itemsStamp = files::FileStamp::of(catalogue_.path(ItemFile));
    p.changes = catalogue_.changes();
    // Read here, where every file is read; only the building, which uses nothing but
    // these bytes, runs on the other thread.
    p.index =
        std::async(std::launch::async,
                   [categories = recordBytes(catalogue_.path(CategoryFile), CategoryRecordLength),
                    items = recordBytes(catalogue_.path(ItemFile), ItemRecordLength)]() mutable {
                       ItemIndex index;
                       index.build(std::move(categories), std::move(items));
                       return index;
                   });
    prepared_ = std::move(p);
} catch (...) {
    // Nothing is said here: opening the box reads the files again and reports there.
    prepared_.reset();
}

void FindWindow::rebuildIndex() {
    if (prepared_) {
        // Taken over as it stands when it was read; brought up to date below if needed.
        index_ = prepared_->index.get();
        categoriesStamp_ = prepared_->categoriesStamp;
        itemsStamp_ = prepared_->itemsStamp;
        indexedChanges_ = prepared_->changes;
        indexed_ = true;
        prepared_.reset();
        if (indexCurrent()) return;
    }
    const std::string categories = catalogue_.path(CategoryFile), items = catalogue_.path(ItemFile);
    indexedChanges_ = catalogue_.changes();
    indexed_ = true;
    // A save of the catalogue's own may still be on its way to the disk: what it writes
    // is what the file will hold, so it is taken from memory rather than waited for. The
    // index then has no stamps, and is checked against the files at its next use.
    const auto categoriesSaving = files::pendingWrite(categories);
    const auto itemsSaving = files::pendingWrite(items);
    if (categoriesSaving || itemsSaving) {
        categoriesStamp_ = itemsStamp_ = files::FileStamp();
        index_.build(categoriesSaving ? *categoriesSaving
                                      : recordBytes(categories, CategoryRecordLength),
                     itemsSaving ? *itemsSaving : recordBytes(items, ItemRecordLength));
        return;
    }
    // Stamped before the read: a change during the read shows as a new stamp.
    categoriesStamp_ = files::FileStamp::of(categories);
    itemsStamp_ = files::FileStamp::of(items);
    index_.build(recordBytes(categories, CategoryRecordLength),
                 recordBytes(items, ItemRecordLength));
}

const ItemIndex &FindWindow::index() {
    if (indexCurrent()) return index_;
    // The results name entries of the index as it is: they are searched again.
    const bool searched = !results_.empty();
    const std::string wanted = searched ? FindList.currentText() : std::string();
    rebuildIndex();
    if (searched) {
        showResults();
        const auto at =
            wanted.empty()
                ? results_.end()
                : std::find_if(results_.begin(), results_.end(),
                               [&](ItemIndex::Entry e) { return showsAs(index_, e, wanted); });
        FindList.setListIndex(at == results_.end() ? -1 : static_cast<int>(at - results_.begin()));
    }
    return index_;
}

void FindWindow::search() {
    if (!text::trim(FindEd.text()).empty() && !indexCurrent()) rebuildIndex();
    showResults();
}

void FindWindow::showResults() {
    const std::string &typed = FindEd.text();
    // Nothing typed finds nothing, and says nothing.
    results_.clear();
    if (!text::trim(typed).empty()) results_ = index_.find(typed);
    // The list reads each result's text when it is shown: a keystroke that finds most of
    // the catalogue makes no text of every result.
    FindList.showEntries(static_cast<int>(results_.size()), [this](int i) -> const std::string & {
        const auto k = static_cast<std::size_t>(i);
        shownText_ = k < results_.size() ? index_.text(results_[k]) : std::string();
        return shownText_;
    });
    // Enter takes the best match without a move of the hand.
    if (!results_.empty()) FindList.setListIndex(0);

    if (text::trim(typed).empty())
        FindLabel.setCaption("");
    else if (results_.empty())
        FindLabel.setCaption("No item found.");
    else if (results_.size() == 1)
        FindLabel.setCaption("1 item found");
    else
        FindLabel.setCaption(text::number(static_cast<long long>(results_.size())) +
                             " items found");
}

std::optional<ItemIndex::Entry> FindWindow::current() const {
    const int i = FindList.listIndex();
    if (i < 0 || i >= static_cast<int>(results_.size())) return std::nullopt;
    return results_[static_cast<std::size_t>(i)];
}

void FindWindow::addCurrent() {
    if (indexed_) index();
    if (const auto e = current()) addItem_(index_.category(*e), index_.item(*e));
}

void FindWindow::showCurrent() {
    if (indexed_) index();
    const auto e = current();
    if (!e) return;
    // Copies: the selection below may change the catalogue's lists and so the index.
    const std::string category(index_.category(*e)), item(index_.item(*e));
    // The "Edit Item" box acts on the selected item: a new selection closes it as Cancel.
    if (lists_.MoveBox.visible()) catalogue_.cancelEdit();
    const int c = indexOf(lists_.CatList, category);
    if (c < 0) return;
    // Selected as the user's clicks select them, so every effect of a click follows.
    lists_.CatList.setListIndex(c);
    lists_.CatList.raise(ui::Event::Click);
    const int i = indexOf(lists_.StdList, item);
    if (i >= 0) {
        lists_.StdList.setListIndex(i);
        lists_.StdList.raise(ui::Event::Click);
    }
    close();
}

void FindWindow::keyDown(int code) {
    switch (code) {
    case Enter:
        return addCurrent();
    case Escape:
        return close();
    case Up:
        return moveCurrent(-1);
    case Down:
        return moveCurrent(1);
    default:
        break;
    }
}

void FindWindow::moveCurrent(int by) {
    if (FindList.count() == 0) return;
    const int i = std::clamp(FindList.listIndex() + by, 0, FindList.count() - 1);
    FindList.setListIndex(i);
}

} // namespace catalogue
