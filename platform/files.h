// The file semantics the application relies on: missing files are empty data, records
// are fixed-length, text lines end in CR LF, and every rewrite replaces the old file
// atomically so a crash or a full disk never leaves half a file.
#pragma once

#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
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
constexpr int BadFileFormat = 321;
} // namespace err

// Paths and names at the boundary with the file system.
//
// Inside the application a path is Windows-1252 text like every other text: a recipe's
// name, the list's name, a picture path stored in the settings. The file system's names
// are UTF-8. Every function of this file layer takes and gives such text and converts it
// at the system call; nothing else in the application converts a name.
//
// The data folder's own path comes from the system (the executable's folder, the user's
// home) and may hold characters that Windows-1252 cannot (/home/Дмитрий/...). It is held
// as Windows-1252 text all the same, so the settings that store paths under it, the
// captions that show it and the paths built on it stay in the one encoding; a character
// Windows-1252 cannot hold is written '?' in that text. `holdFolder` records the folder's
// real bytes beside the text that stands for it, and a path beginning with that text
// reaches the system with the real bytes in its place, so such a folder works fully and
// only its display shows the stand-ins. The installed copy's shared folder is held the
// same way. (Two such folders whose texts come out the same are told apart by the first
// recorded; the data folder is recorded first.)

// Records a folder given as the file system's bytes, ending in "/"; returns the text the
// application holds for it.
std::string holdFolder(const std::string &fileSystemPath);
// The file system's bytes of an application path.
std::string toFileSystem(std::string_view path);
// The application path of the file system's bytes; nothing when a character of it has no
// Windows-1252 byte (or the bytes are not UTF-8): such a file is never named by the
// application, so it cannot be opened, renamed or replaced by mistake.
std::optional<std::string> fromFileSystem(std::string_view fileSystemPath);

// Builds the error for a failed system call on `path` from errno.
FileError errorFromErrno(int errnoValue, const std::string &path);

bool exists(const std::string &path);
bool isDirectory(const std::string &path);
bool isFile(const std::string &path); // an ordinary file, or a link to one
// Both paths name one existing file.
bool sameFile(const std::string &a, const std::string &b);
// The path of `name` in `folder` (which ends in "/"); when there is no file of exactly
// that name, the first, in byte order, whose name differs from it only in ASCII letter
// case; when there is none either, the exact path.
std::string findIgnoringCase(const std::string &folder, std::string_view name);
// Creates the folder and any missing folders above it; an existing folder is left as it
// is, and a file standing where a folder should be is an error.
void makeFolders(const std::string &path);
// Opening for append creates a missing file empty; this does just that.
void ensureExists(const std::string &path);
// Creates the folder `path` when it is missing; a file of that name is an error.
void ensureFolder(const std::string &path);
std::uint64_t length(const std::string &path); // 0 when missing
void remove(const std::string &path);          // FileNotFound when missing
void removeIfExists(const std::string &path);
// Renames, replacing an existing target atomically.
void rename(const std::string &from, const std::string &to);
void copy(const std::string &from, const std::string &to);

std::string readAll(const std::string &path); // empty when missing
// The same into `into`, whose memory is used again: reading a large file a second time
// then costs no new memory.
void readAllInto(const std::string &path, std::string &into);
// Whether the file holds exactly `content`; false when it is missing. Compared as it is
// read, without a copy of the file: one of another size is told by its size alone.
bool holdsExactly(const std::string &path, std::string_view content);
// The first `size` bytes of a file, fewer when it is shorter; empty when it is missing or
// cannot be read. A pipe or device is not waited on.
std::string readStart(const std::string &path, std::size_t size);

// The names of the files in `folder` that match `pattern` ("*.rcp": the extension compared
// without regard to case), in alphabetical order without regard to case. A folder that
// cannot be read lists nothing. A name that has no Windows-1252 text is left out.
std::vector<std::string> listFolder(const std::string &folder, std::string_view pattern);

// Files that an earlier version named with Windows-1252 bytes, which are not UTF-8 and so
// show wrongly everywhere else: each file in `folder` matching `pattern` whose name is not
// UTF-8 is renamed to the UTF-8 form of that name, unless a file of that name exists.
// Returns how many were renamed.
std::size_t renameWindows1252Names(const std::string &folder, std::string_view pattern);

// Writes the whole content to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On failure the old file is untouched and FileError is thrown.
// Where `path` is a symbolic link, the file it leads to is the one replaced, beside
// itself in its own folder, and the link stays.
void writeAtomic(const std::string &path, std::string_view content);

// The same with the low-level write call supplied, so tests can simulate a full disk.
using WriteCall = std::function<long(int fd, const char *data, std::size_t size)>;
void writeAtomicWith(const std::string &path, std::string_view content, const WriteCall &write);

// A file's bytes shared between their holders without copies.
using SharedBytes = std::shared_ptr<const std::string>;

// writeAtomic where the caller holds what the file holds now (`before`; null when it does
// not know): a change observer is told both versions and so need read neither.
void writeAtomicKnown(const std::string &path, const SharedBytes &before,
                      const SharedBytes &content);

// writeAtomicKnown done on the file layer's one writer thread, when writing in the
// background is on, so the command that asks need not wait for the disk; at once
// otherwise. A later write of the same path replaces one still waiting. Until the write
// is done, every function here that reads, stamps or changes that path waits for it.
// A write that fails is kept, with the FileError writeAtomic would have thrown, for
// takeFailedWrites; the file then is as it was.
void writeAtomicInBackground(const std::string &path, const SharedBytes &before,
                             const SharedBytes &content);
// Off until a program turns it on; a program that does waits for the writes before it
// ends and reports the failed ones.
void setWritingInBackground(bool on);
// Waits until every background write is done.
void waitForWrites();
bool writesPending();
// What a background write of `path` not yet done will write; null when there is none.
SharedBytes pendingWrite(const std::string &path);
struct FailedWrite {
    std::string path;
    FileError error;
};
// The background writes that failed since the last call.
std::vector<FailedWrite> takeFailedWrites();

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
// Calls `visit` with each line of `content` as splitLines cuts it, as a view into
// `content`: no copy of any line.
template <typename Visit> void forEachLine(std::string_view content, Visit visit) {
    // The line ends are found with memchr, many bytes at a time: a list file of a few
    // megabytes is cut in a few milliseconds.
    const char *at = content.data();
    const char *const end = at + content.size();
    const char *lf = nullptr; // the next LF at or after `at`, once looked for
    while (at < end) {
        if (!lf || lf < at) {
            lf = static_cast<const char *>(
                std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (!lf) lf = end;
        }
        const char *cr =
            static_cast<const char *>(std::memchr(at, '\r', static_cast<std::size_t>(lf - at)));
        const char *const stop = cr ? cr : lf;
        if (stop == end) {
            visit(std::string_view(at, static_cast<std::size_t>(end - at)));
            return;
        }
        visit(std::string_view(at, static_cast<std::size_t>(stop - at)));
        at = stop + (cr && cr + 1 < end && cr[1] == '\n' ? 2 : 1);
    }
}
std::vector<std::string> readLines(const std::string &path);
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string> &lines);

// The folder part of a path, up to and with its last '/'; empty when it has none.
std::string folderPart(std::string_view path);

// Number of whole records in `bytes`, rounded to the nearest with a half going to even.
std::size_t recordCount(std::uint64_t bytes, std::size_t recordLength);

// The most records a record file may hold. The largest catalogue in use holds some tens
// of thousands of items and ten times that scale is 300,000; a file beyond this bound is
// damaged (or sparse, or not a catalogue at all), and reading it would take the
// machine's memory for nothing.
constexpr std::size_t MaxRecords = 4'000'000;

// Told before the application changes, creates, removes or renames a file (by any
// function above), so that what the file held can be kept: the history of changes
// records each command's changes this way. One observer at a time.
class ChangeObserver {
  public:
    virtual ~ChangeObserver() = default;
    virtual void beforeChange(const std::string &path) = 0;
    // Told instead by writeAtomicKnown: the file holds `before` (null when unknown) and
    // will hold `after`.
    virtual void changing(const std::string &path, const SharedBytes &before,
                          const SharedBytes &after) {
        (void)before;
        (void)after;
        beforeChange(path);
    }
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
// Opening creates a missing file empty, as random access does. A file of more than
// MaxRecords records is reported as damaged (BadFileFormat) without being read, and
// so is never saved over.
// Reads a record file as RecordFile does into `into`: a missing file is created empty, a
// file of more than MaxRecords records is reported as damaged, and a partial last record
// is padded with spaces. Returns whether `into` holds the file's bytes exactly (false
// when a partial record was padded or cut).
bool readRecords(const std::string &path, std::size_t recordLength, std::string &into);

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
    // The bytes taken out of a file read only to be kept elsewhere, without a copy.
    std::string takeBytes() && { return std::move(data_); }

    void save() const { writeAtomic(path_, data_); }
    // Saves to another file (a work copy), atomically too.
    void saveAs(const std::string &path) const { writeAtomic(path, data_); }

  private:
    std::string path_;
    std::size_t recordLength_;
    std::string data_;
};

} // namespace files
