// What a file looks like from outside, cheaply: whether it is there, its size, when it was
// last changed and which file it is. Two equal stamps mean nothing has touched the file in
// between, so a change on disk can be told without reading it.
#pragma once

#include <cstdint>
#include <string>

namespace files {

struct Stamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;
    bool operator==(const Stamp &) const = default;
};

// The stamp of the file a path names (following symbolic links); a missing file's is
// the default stamp.
Stamp stampOf(const std::string &path);

// A stamp for keeping what was built from a file's bytes (or a folder's listing) while
// the file stays as it was: it also holds the device and the time of the last change of
// any kind, which no one can set back, and whether the file has settled.
class FileStamp {
  public:
    // The stamp of `path` now; a missing file has a stamp of its own.
    static FileStamp of(const std::string &path);

    // The same file, unchanged (whether it is settled aside).
    bool operator==(const FileStamp &o) const {
        return stamp_ == o.stamp_ && device_ == o.device_ && changedNs_ == o.changedNs_;
    }

    // Whether what was read under this stamp can be kept while the stamp stays the same.
    // Not when the file changed within the last moments: the file system's clock may not
    // have moved on by a further change in the same tick (a few milliseconds on Linux file
    // systems, two seconds on FAT), which would leave the stamp unchanged.
    bool settled() const { return settled_; }

  private:
    Stamp stamp_;
    std::uint64_t device_ = 0;
    std::int64_t changedNs_ = 0;
    bool settled_ = false;
};

} // namespace files
