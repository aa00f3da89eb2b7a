// The recipe files of the data folder, so showing the recipe view costs no reading of a
// folder of tens of thousands of files each time. Where the folder's journal reports the
// names changed in it, the held listing takes the recipes that came or went in by name;
// elsewhere it is listed again when the folder changed on disk (a file added, removed or
// renamed). The recipe commands' own changes are taken in by name, and start-up's reading
// of the folder serves the first listing.
#pragma once

#include "platform/file_stamp.h"
#include "platform/folder_scan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recipes {

class RecipeListing {
  public:
    using Names = std::vector<std::string>;
    // Every "NAME.rcp" of `folder`, in the order a file list shows them. With
    // `throughOwnChanges`, the listing held serves while the folder changed only by the
    // application's own replacements of files (see HeldFolderScan): provisionally, until
    // the folder is read again.
    // `letGo`, when given, is called before the listing takes a name in or out of the
    // names it holds: a holder that shows them lets go of them, so the names are moved
    // into the new listing instead of tens of thousands of them copied, and shows them
    // again.
    const Names &names(const std::string &folder, bool throughOwnChanges = false,
                       const std::function<void()> &letGo = {});
    // Whether the listing held serves only through the application's own replacements,
    // not yet confirmed by a reading of the folder.
    bool provisional(const std::string &folder) const { return folder_.provisional(folder); }
    // Whether the listing held follows the folder's journal, taking in the names it
    // reports changed at each use.
    bool followsJournal(const std::string &folder) const { return folder_.keptByJournal(folder); }
    // The names held, shared: a list that shows them needs no copy of its own, and what
    // it holds stays as it was when the listing changes (the listing then holds new ones).
    std::shared_ptr<const Names> sharedNames() const { return names_; }
    // Counts the listings held: the same number, the same names.
    unsigned long version() const { return version_; }

    // A reading of `scan.folder` made for another purpose (start-up's): the listing is
    // made from it now, and given while the folder stays as it was read.
    void takeScan(files::FolderScan scan);

    // A reading of the folder made on another thread, with the listing made from it there
    // when its recipe files are not those of the listing held: the sort of tens of
    // thousands of names is not made on the window's thread.
    struct ReadingAside {
        files::FolderScan scan;
        std::shared_ptr<const std::string> entries; // its recipe entries (see entries_)
        std::optional<Names> names;                 // when they differ from comparedWith
        std::shared_ptr<const std::string> comparedWith;
    };
    // What a reading aside compares its recipe entries with: those of the listing held.
    std::shared_ptr<const std::string> heldEntries() const { return entries_; }
    // Reads `folder` and lists it when its recipe entries are not `held`. Touches nothing
    // of any listing: it may run on any thread.
    static ReadingAside readAside(const std::string &folder,
                                  std::shared_ptr<const std::string> held);
    // Takes in a reading made aside, as takeScan does but without sorting again.
    void takeReadingAside(ReadingAside reading);

    // A reading with the listing made from it already, by prepare, which touches no
    // listing, so on any thread (start-up's, while the title window is up).
    struct Prepared {
        files::FolderScan scan;
        std::optional<std::string> entries; // as recipeEntries gives them
        std::vector<std::string> names;
    };
    static Prepared prepare(files::FolderScan scan);
    // takeScan with the work prepare did already.
    void takePrepared(Prepared prepared);
    // The reading of the folder the listing is made from, for other uses of the same
    // folder: one reading serves them all.
    files::HeldFolderScan &folderScan() { return folder_; }

    // Whether the held listing is that of `folder` as it is now (listing it first when it
    // is not, and serving through the application's own replacements) and settled. Asked
    // before the application changes a recipe file itself, for recipeFileChanged.
    bool current(const std::string &folder);
    // The application itself has just written (`present`) or removed the recipe file
    // `fileName` ("NAME.rcp") of `folder`, and the held listing was current before
    // (`wasCurrent`): the listing takes the one name in or out, and the next names() call
    // gives it without reading the folder. Without a journal the folder's stamp has just
    // moved, so a later call lists again: a further change in the same tick of the file
    // system's clock would not show in the stamp.
    void recipeFileChanged(const std::string &folder, const std::string &fileName, bool present,
                           bool wasCurrent);

  private:
    void hold(Names names, const files::FileStamp &stamp, const std::string &folder);
    // The names whose files the reading folder_ holds took in or let go since the listing
    // was made from it, taken into the listing by name.
    void followChanges(const files::FolderScan &scan, const std::function<void()> &letGo);
    // Takes names in or lets them go, each as its file is there (true) or not.
    void takeInNames(std::vector<std::pair<std::string, bool>> edits,
                     const std::function<void()> &letGo);
    // names_ made from the reading folder_ holds.
    void listFrom(const files::FolderScan &scan);
    // listFrom with the reading's recipe entries, and its names made when they are needed.
    void listFrom(const files::FolderScan &scan, std::optional<std::string> entries,
                  const std::function<std::vector<std::string>()> &names);

    files::HeldFolderScan folder_;
    unsigned long reading_ = 0; // of folder_, that names_ was made from
    // The recipe entries of that reading as the file system names them, one after
    // another: a new reading with the same ones gives the same names without sorting
    // again. None when the reading has links among them, or names_ has changed since.
    std::shared_ptr<const std::string> entries_;
    bool linked_ = false; // links among them: listed again at each use

    std::string folderPath_;
    files::FileStamp stamp_;
    bool listed_ = false;
    bool trustOnce_ = false; // the next names() call may give the held listing unread
    unsigned long version_ = 0;
    // Its names moved into the next listing only while no one else holds it.
    std::shared_ptr<Names> names_ = std::make_shared<Names>();
};

// Whether a file name (Windows-1252 text) is listed as a recipe: exactly "NAME.rcp", and
// not one of a sync tool's own files.
bool isListedRecipeFile(const std::string &fileName);

// Sorts names as a file list shows them: without regard to case, then by the exact bytes
// so that names differing only in case keep one order.
void sortAsFileList(std::vector<std::string> &names);

// The recipe file names of a reading of a folder, sorted as File1 shows them.
std::vector<std::string> recipeFileNames(const files::FolderScan &scan);

} // namespace recipes
