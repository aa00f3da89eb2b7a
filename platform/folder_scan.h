// One reading of a folder's directory, kept so that several uses of the same folder need
// not read it again: a directory of a hundred thousand files takes tens of milliseconds
// to read, while its stamp shows in one call whether anything was added, removed or
// renamed since.
#pragma once

#include "platform/file_stamp.h"
#include "platform/folder_journal.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace files {

struct FolderScan {
    // An entry that may be a file: ordinary files, and links, which are asked at each use
    // (a link's target can change without the folder changing).
    struct Entry {
        std::uint32_t offset, size; // of its name in `names`
        bool plain;                 // an ordinary file, not a link
    };
    std::string folder;         // as the application names it
    FileStamp stamp;            // taken before the reading: a change while it is read shows
    std::vector<Entry> entries; // in the order the directory gives them
    // The entries' names as the file system has them (UTF-8 bytes), one after another:
    // a hundred thousand names are not a hundred thousand allocations.
    std::string names;
    // Opened before the reading, where the file system reports every change: what keeps
    // the reading up to date (see HeldFolderScan).
    std::shared_ptr<FolderJournal> journal;

    std::string_view name(const Entry &e) const {
        return std::string_view(names).substr(e.offset, e.size);
    }
};

// Reads `folder` once; a folder that cannot be read has no entries. With `journaled`, a
// journal of the folder is opened first and kept with the reading.
FolderScan scanFolder(const std::string &folder, bool journaled = false);

// The reading of one folder. A reading with a journal takes in the names its journal
// reports changed, entry by entry, and is never read again while the journal lasts.
// Without one it is read again when the folder changed: its stamp moved, or it had
// changed less than a tick of the file system's clock before it was read.
class HeldFolderScan {
  public:
    // The reading of `folder` as it is now.
    const FolderScan &current(const std::string &folder);
    // Whether the reading held is that of `folder` as it is now, without reading it (the
    // names its journal reported are taken in first).
    bool upToDate(const std::string &folder);
    // The reading held while the folder changed since only by the application's own
    // replacements of files that were there, which change none of its names; else the
    // reading of `folder` as it is now. A reading given so is provisional: another
    // program's change at the very moment of one of those replacements does not show in
    // the folder's stamp, and shows only once the folder is read again (upToDate still
    // says it is not up to date, so the file watch reads it aside).
    const FolderScan &servingThroughOwnChanges(const std::string &folder);
    // Whether the reading held serves only through the application's own replacements.
    bool provisional(const std::string &folder) const;
    // A reading made elsewhere (start-up's), used while the folder stays as it was then;
    // gives it back as held.
    const FolderScan &take(FolderScan scan);
    // Counts the readings held: the same number, the same reading (though one with a
    // journal changes entry by entry).
    unsigned long readings() const { return readings_; }
    // The names (as the file system has them) whose entries the reading held took in or
    // let go since it was taken, or since they were last asked for; none when more changed
    // than are kept, so that whatever was made from the reading is made again from it.
    std::optional<std::vector<std::string>> takeChangedNames();
    // Whether the reading held is that of `folder` and kept up to date by a journal.
    bool keptByJournal(const std::string &folder) const {
        return scan_ && scan_->folder == folder && scan_->journal;
    }
    // The entry of the reading held named `name`, if it has one.
    const FolderScan::Entry *find(std::string_view name);

  private:
    // Takes in the names the journal reported; false without a journal of `folder`, or
    // when it can no longer tell (the reading then goes by the folder's stamp).
    bool catchUp(const std::string &folder);
    // The entry `name` made as the folder has it now: there or not, a file or a link.
    // `prefix` is the folder as the file system names it, ending in "/".
    void takeIn(const std::string &prefix, const std::string &name);
    void index();
    void compact();

    std::optional<FolderScan> scan_;
    unsigned long readings_ = 0;
    // The entries of scan_ by the hash of their names, made when first needed.
    std::unordered_multimap<std::size_t, std::uint32_t> byName_;
    bool indexed_ = false;
    std::size_t unusedBytes_ = 0; // of scan_'s names, by entries let go
    std::vector<std::string> changed_;
    bool changesLost_ = false;
};

// The names of the entries of `scan` that are files matching `pattern`, as listFolder
// gives them.
std::vector<std::string> namesMatching(const FolderScan &scan, std::string_view pattern);

// Whether `entry` of `scan` is an ordinary file, or a link to one, now.
bool isPlainFile(const FolderScan &scan, const FolderScan::Entry &entry);

// Whether a file-system name matches `pattern`: "*.ext" compares the extension without
// regard to case, any other pattern the whole name.
bool matchesPattern(std::string_view name, std::string_view pattern);

// renameWindows1252Names for several patterns in one pass over a scan already read; the
// scan's entries take the new names. Returns how many files were renamed.
std::size_t renameWindows1252Names(FolderScan &scan,
                                   std::initializer_list<std::string_view> patterns);

} // namespace files
