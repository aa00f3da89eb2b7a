// What the file system says of a file or folder without reading it: which file it is, its
// size and its last change. Something built from a file's bytes is kept while the stamp
// stays the same, so a file changed on disk by anyone is read again.
#pragma once

#include <cstdint>
#include <string>

namespace files {

class FileStamp {
  public:
    // The stamp of `path` now; a missing file has a stamp of its own.
    static FileStamp of(const std::string &path);

    // The same file, unchanged (whether it is settled aside).
    bool operator==(const FileStamp &o) const {
        return exists_ == o.exists_ && device_ == o.device_ && inode_ == o.inode_ &&
               size_ == o.size_ && modifiedNs_ == o.modifiedNs_ && changedNs_ == o.changedNs_;
    }

    // Whether what was read under this stamp can be kept while the stamp stays the same.
    // Not when the file changed within the last moments: the file system's clock may not
    // have moved on by a further change in the same tick (a few milliseconds on Linux file
    // systems, two seconds on FAT), which would leave the stamp unchanged.
    bool settled() const { return settled_; }

  private:
    bool exists_ = false;
    std::uint64_t device_ = 0, inode_ = 0, size_ = 0;
    std::int64_t modifiedNs_ = 0, changedNs_ = 0;
    bool settled_ = false;
};

} // namespace files
