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

} // namespace files
