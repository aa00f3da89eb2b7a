// Today's shopping list: its entries in TmpList, the list file that keeps them, and the
// commands that add, change and remove entries.
#pragma once

#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_stamp.h"
#include "shopping_list/list_merge.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shopping_list {

// Where today's list is kept and what it is called.
struct ListFile {
    std::string &CurrentListFile;
    std::string &CurrentListName;
};

struct ListView {
    ui::ListBox &TmpList;
    ui::ListBox &StdList;
    ui::TextBox &CatEdit;
    ui::StatusBar &StatusBar1;
};

// A list file read, its entries made ready for TmpList, and its stamps from before the
// reading. Made by readListFile, which touches nothing of a window, so on any thread.
struct ListFileReading {
    std::string path;
    files::FileStamp fileStamp; // whether the file is still as it was read
    files::Stamp stamp;
    std::string content;
    std::vector<LineView> lines; // of `content`, as a merge reads them
    ui::ListBox::Filling filling;
};
ListFileReading readListFile(const std::string &path);

class TodayList {
  public:
    TodayList(ListView view, ListFile file, platform::Dialogs &dialogs,
              catalogue::Catalogue &catalogue);

    void LoadListFile();
    // LoadListFile from a reading made aside (start-up's, on another thread) while the
    // file is still as it was read. None (a reading that failed), a reading of another
    // file, or of a file changed since or in the last moments before it, means the file
    // is read here as LoadListFile reads it.
    void LoadListFile(std::optional<ListFileReading> aside);
    // Writes today's list to its file (no entry current afterwards), merging first what
    // another copy wrote there since this one last read or wrote it.
    void SaveListFile();

    // --- Saving as you go and changes on disk ---
    // Called after each change the user makes to today's list (not after a load or merge).
    std::function<void()> onEdited;
    // Whether there are changes not yet written to the list file.
    bool unsaved() const { return unsaved_; }
    // Writes the list as SaveListFile does, but leaves the current entry as it is.
    void writeListFile();
    // When the list file changed on disk since this copy last read or wrote it, merges
    // its entries into today's list and writes the result at once. True when it did.
    bool pickUpChangesOnDisk();
    // The list file was put back by an undo or redo to what this copy had written: it is
    // taken as this copy's own, not as a change another copy made.
    void ownListFile();
    // Merges the entries of another file (a sync tool's conflict copy of the list file)
    // as if that file were the list file changed on disk, and writes the result.
    void mergeFrom(const std::string &path);
    // The entries of today's list as lines of its file.
    std::vector<ListLine> lines() const;
    void ShowListCount();

    // File menu commands.
    void selectList();
    void clearList();

    // Entry commands.
    void addSelectedItem(); // double-click or Enter in StdList
    // Adds a catalogue item by its category and item fields as that double-click does:
    // the duplicate test, the count in the status bar, CenterOn, ClearItemEdits.
    void addFromCatalogue(std::string_view category, std::string_view item);
    void addOneTimeItem();
    void removeCurrent();             // double-click or Delete in TmpList
    void modifyCurrent(bool byEnter); // Enter (true) or the right mouse button (false)

    bool CheckForDuplicate(const std::string &candidate);
    void CenterOn(const std::string &entry);

  private:
    // Merges the list file's lines as another copy left them into TmpList; true when
    // TmpList now holds exactly those lines.
    bool mergeIntoList(const std::vector<LineView> &theirs);
    // Shows merged lines in TmpList, keeping the current entry where it still is.
    void showLines(const std::vector<ListLine> &lines);
    // Puts a merge's window in its place in TmpList; the entries around it stay. True when
    // TmpList now holds `theirWindow` there and the entries around it as they were.
    bool showWindow(MergeWindow window, std::span<const LineView> theirWindow);
    // Picks up their file's changes by its lines that differ from the base's, when that
    // gives the whole merge's result: Touched when no line differs, Theirs when TmpList
    // now holds their file's entries (which became the base), Merged when it holds more
    // and is yet to be written.
    enum class Picked { Touched, Theirs, Merged };
    std::optional<Picked> pickUpChangedLines(std::string &theirs);
    // Makes the first entry whose trimmed text is `trimmed` current.
    void selectByText(const std::string &trimmed);
    // Writes TmpList's entries to the list file (when it does not hold them already) and
    // takes them as the base of the next merge.
    void writeLines();

    // The list as this copy last read or wrote it. A load or a save keeps the file's
    // bytes, and a merge reads its lines in place.
    const std::vector<LineView> &baseViews();
    void setBase(std::vector<ListLine> lines);
    // `views`, when given, are the lines of `bytes` already made.
    void setBaseBytes(std::string bytes, std::vector<LineView> views = {});
    // Their file, which TmpList now shows (padding aside), becomes the base.
    void takeAsBase(std::string bytes, std::vector<LineView> lines);
    // TmpList's entries [from, to) as lines.
    std::vector<LineView> entryViews(std::size_t from, std::size_t to) const;
    // Shows a reading of the list file in TmpList and keeps it as the base of a merge.
    void takeReading(ListFileReading reading);

    ListView v_;
    ListFile f_;
    // The list as this copy last read or wrote it, and the file's stamp then: the common
    // ancestor of a merge, and how a change by another copy is told.
    std::vector<ListLine> base_;
    std::string baseBytes_;
    bool baseInBytes_ = false;        // the base is baseBytes_, not base_
    std::vector<LineView> baseViews_; // the base's lines, made at the first merge
    bool baseViewsMade_ = false;
    files::Stamp stamp_;
    bool unsaved_ = false;
    // TmpList holds the base's lines, one entry each in their order (an entry may keep
    // padding its line has not): nothing changed since the list was read, written or
    // merged.
    bool oursIsBase_ = false;
    bool showing_ = false; // TmpList changes made by a load or merge, not by the user
    platform::Dialogs &dialogs_;
    catalogue::Catalogue &catalogue_;
};

// The text of an entry: the trimmed category, the degree sign, a space and the item.
std::string makeEntry(std::string_view category, std::string_view item);

} // namespace shopping_list
