// The names added to or removed from one folder, as the kernel reports them (inotify).
// A reading of a folder kept with a journal opened before it is brought up to date by
// the names changed since, without reading the folder again: another program's change
// is in the journal by the time the call that made it returns, so the reading is exact
// at any moment, while a folder of a hundred thousand files takes tens of milliseconds
// to read again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace files {

class FolderJournal {
  public:
    // Starts a journal of the folder `fileSystemFolder` (as the file system names it), to
    // be opened before the folder is read. None where not every change would be reported:
    // a network or user-space file system (another computer's changes reach it unseen),
    // no journal to be had (the system's limit on them), or journals not allowed.
    static std::unique_ptr<FolderJournal> open(const std::string &fileSystemFolder);
    ~FolderJournal();
    FolderJournal(const FolderJournal &) = delete;
    FolderJournal &operator=(const FolderJournal &) = delete;

    // The names whose entries were added, removed or replaced since the journal was
    // opened or last asked, in the order of the changes (a name may come more than once).
    // None once the journal can no longer tell: more changes came than the kernel keeps,
    // or the folder was removed, moved or replaced. Never blocks.
    std::optional<std::vector<std::string>> changedNames();

  private:
    FolderJournal(int fd, std::string folder, unsigned long long device, unsigned long long inode);
    bool sameFolder() const;

    int fd_;
    std::string folder_;
    unsigned long long device_, inode_; // of the folder watched
    bool broken_ = false;
};

// Whether readings may keep journals (by default they may). Turned off, every folder is
// read as one on a file system without change reports is: the tests of that way use it.
void allowFolderJournals(bool allowed);

} // namespace files
