// One reading of a folder's directory, kept so that several uses of the same folder need
// not read it again: a directory of a hundred thousand files takes tens of milliseconds
// to read, while its stamp shows in one call whether anything was added, removed or
// renamed since.
#pragma once

#include "platform/file_stamp.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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

    std::string_view name(const Entry &e) const {
        return std::string_view(names).substr(e.offset, e.size);
    }
};

// Reads `folder` once; a folder that cannot be read has no entries.
FolderScan scanFolder(const std::string &folder);

// The reading of one folder, read again only when the folder changed: its stamp moved, or
// it had changed less than a tick of the file system's clock before it was read.
class HeldFolderScan {
  public:
    // The reading of `folder` as it is now.
    const FolderScan &current(const std::string &folder);
    // Whether the reading held is that of `folder` as it is now, without reading it.
    bool upToDate(const std::string &folder) const;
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
    const FolderScan &take(FolderScan scan) {
        scan_ = std::move(scan);
        ++readings_;
        return *scan_;
    }
    // Counts the readings held: the same number, the same reading.
    unsigned long readings() const { return readings_; }

  private:
    std::optional<FolderScan> scan_;
    unsigned long readings_ = 0;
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
