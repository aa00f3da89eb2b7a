// The change a command made to one file, kept as what differs: the bytes both versions
// share at the start and the end are not kept at all, and within the rest each unit (a
// record, or a text line) that both versions hold is kept as a reference to where it
// stands in the other version. So deleting, moving or renaming a few records of a large
// catalogue file, or reordering it, costs little more than the records that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace undo {

// A file as it stands: missing, or present with these bytes.
struct FileState {
    bool exists = false;
    std::string bytes;

    static FileState read(const std::string &path);
    std::uint64_t fingerprint() const { return fingerprintOf(exists, bytes); }
    static std::uint64_t fingerprintOf(bool exists, std::string_view bytes);
    bool operator==(const FileState &) const = default;
};

class FileChange {
  public:
    // `recordLength` is the length of the file's fixed records, 0 for a text file of lines.
    // `whole` keeps both versions whole, so that either can be put back whatever the
    // file holds by then.
    static FileChange between(std::string path, const FileState &before, const FileState &after,
                              std::size_t recordLength, bool whole = false);
    // The same for versions held elsewhere: present with these bytes, or missing; with
    // their fingerprint when it is known already.
    struct Version {
        bool exists;
        std::string_view bytes;
        std::optional<std::uint64_t> fingerprint = {};
    };
    static FileChange between(std::string path, Version before, Version after,
                              std::size_t recordLength, bool whole = false);
    bool whole() const { return whole_; }

    const std::string &path() const { return path_; }
    // What the file held before the change, given what it holds after it, and back.
    FileState before(const FileState &after) const;
    FileState after(const FileState &before) const;
    // Fingerprints of both versions, to tell whether the file still is the one expected.
    std::uint64_t fingerprintBefore() const { return fingerprintBefore_; }
    std::uint64_t fingerprintAfter() const { return fingerprintAfter_; }
    // Bytes of memory the change holds.
    std::size_t memoryUse() const;

  private:
    // A run of bytes of the rebuilt middle: taken from the other version's middle at
    // `offset`, or from the kept bytes of this side.
    struct Piece {
        bool fromOther;
        std::uint32_t offset;
        std::uint32_t length;
    };
    // One side's middle, as pieces of the other side's middle and bytes of its own.
    struct Side {
        bool exists = false;
        std::uint64_t size = 0;
        std::vector<Piece> pieces;
        std::string kept;
    };
    // Describes both middles when they differ only in records changed where they stand;
    // false (and nothing done) otherwise.
    static bool inPlace(FileChange &c, std::string_view oldMiddle, std::string_view newMiddle,
                        std::size_t recordLength);
    static FileState rebuild(const Side &target, const FileState &from, std::uint64_t prefix,
                             std::uint64_t suffix);

    std::string path_;
    std::uint64_t prefix_ = 0, suffix_ = 0;
    bool whole_ = false;
    Side before_, after_;
    std::uint64_t fingerprintBefore_ = 0, fingerprintAfter_ = 0;
};

} // namespace undo
