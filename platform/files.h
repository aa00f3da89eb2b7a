// The file semantics the application relies on: missing files are empty data, records
// are fixed-length, text lines end in CR LF, and every rewrite replaces the old file
// atomically so a crash or a full disk never leaves half a file.
#pragma once

#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// A file-system failure, with the number and description the user sees.
class FileError : public errors::Error {
  public:
    using errors::Error::Error;
};

namespace err {
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int FileExists = 58;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
} // namespace err

// Builds the error for a failed system call on `path` from errno.
FileError errorFromErrno(int errnoValue, const std::string &path);

bool exists(const std::string &path);
bool isDirectory(const std::string &path);
// The path of `name` in `folder` (which ends in "/"); when there is no file of exactly
// that name, the first, in byte order, whose name differs from it only in ASCII letter
// case; when there is none either, the exact path.
std::string findIgnoringCase(const std::string &folder, std::string_view name);
// Opening for append creates a missing file empty; this does just that.
void ensureExists(const std::string &path);
std::uint64_t length(const std::string &path); // 0 when missing
void remove(const std::string &path);          // FileNotFound when missing
void removeIfExists(const std::string &path);
// Renames, replacing an existing target atomically.
void rename(const std::string &from, const std::string &to);
void copy(const std::string &from, const std::string &to);

std::string readAll(const std::string &path); // empty when missing

// The names of the files in `folder` that match `pattern` ("*.rcp": the extension compared
// without regard to case), in alphabetical order without regard to case. A folder that
// cannot be read lists nothing.
std::vector<std::string> listFolder(const std::string &folder, std::string_view pattern);

// Writes the whole content to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On failure the old file is untouched and FileError is thrown.
void writeAtomic(const std::string &path, std::string_view content);

// The same with the low-level write call supplied, so tests can simulate a full disk.
using WriteCall = std::function<long(int fd, const char *data, std::size_t size)>;
void writeAtomicWith(const std::string &path, std::string_view content, const WriteCall &write);

// Several files, each replaced atomically as by writeAtomic, forced to disk together:
// every new file is written first, one flush covers them all, then each is renamed over
// its target. A failure while writing leaves every target as it was; each target holds
// its old content or its new content, never part of either.
struct FileContent {
    std::string path;
    std::string content;
};
void writeAtomicBatch(const std::vector<FileContent> &writes);
void writeAtomicBatchWith(const std::vector<FileContent> &writes, const WriteCall &write);

// Text lines, as a line reader sees them: a line ends at CR LF, a lone CR or a lone LF;
// a last line without a line end still counts.
std::vector<std::string> splitLines(std::string_view content);
std::vector<std::string> readLines(const std::string &path);
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string> &lines);

// The folder part of a path, up to and with its last '/'; empty when it has none.
std::string folderPart(std::string_view path);

// Number of whole records in `bytes`, rounded to the nearest with a half going to even.
std::size_t recordCount(std::uint64_t bytes, std::size_t recordLength);

// Told before the application changes, creates, removes or renames a file (by any
// function above), so that what the file held can be kept: the history of changes
// records each command's changes this way. One observer at a time.
class ChangeObserver {
  public:
    virtual ~ChangeObserver() = default;
    virtual void beforeChange(const std::string &path) = 0;
};

// Installs an observer for its own lifetime.
class ObservedChanges {
  public:
    explicit ObservedChanges(ChangeObserver &observer);
    ~ObservedChanges();
    ObservedChanges(const ObservedChanges &) = delete;
    ObservedChanges &operator=(const ObservedChanges &) = delete;

  private:
    ChangeObserver *previous_;
};

// A fixed-record file held in memory: read, change, then save it whole and atomically.
// Opening creates a missing file empty, as random access does.
class RecordFile {
  public:
    RecordFile(std::string path, std::size_t recordLength);

    std::size_t count() const { return recordCount(data_.size(), recordLength_); }
    std::size_t recordLength() const { return recordLength_; }
    // Record n counted from 1; bytes past the end of the file read as spaces.
    std::string read(std::size_t n) const;
    std::string_view view(std::size_t n) const; // n must be 1..count()
    void write(std::size_t n, std::string_view record);
    void append(std::string_view record) { write(count() + 1, record); }
    void clear() { data_.clear(); }
    const std::string &path() const { return path_; }
    const std::string &bytes() const { return data_; }

    void save() const { writeAtomic(path_, data_); }
    // Saves to another file (a work copy), atomically too.
    void saveAs(const std::string &path) const { writeAtomic(path, data_); }

  private:
    std::string path_;
    std::size_t recordLength_;
    std::string data_;
};

} // namespace files
