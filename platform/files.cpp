// Basic file operations: existence, reading, creating, removing and renaming.
#include "platform/files.h"
#include "platform/files_detail.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using detail::directoryOf;
using detail::Fd;

using detail::aboutToChange;

bool exists(const std::string &path) {
    // Waits for any background write of the path first, so the answer reflects what that write
    // leaves on disk; the same wait opens each function below that reads, stats or changes a path.
    detail::awaitWrite(path);
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0;
}

bool isDirectory(const std::string &path) {
    detail::awaitWrite(path);
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string &path) {
    detail::awaitWrite(path);
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool sameFile(const std::string &a, const std::string &b) {
    detail::awaitWrite(a);
    detail::awaitWrite(b);
    struct stat sa, sb;
    // Both must exist; one file is recognised by equal device and inode numbers, so two links or
    // two spellings of one path compare equal.
    return ::stat(toFileSystem(a).c_str(), &sa) == 0 && ::stat(toFileSystem(b).c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void makeFolders(const std::string &path) {
    std::error_code ec;
    // The error_code overload reports failure through `ec` instead of throwing a filesystem_error,
    // so it can be turned into a FileError here.
    std::filesystem::create_directories(toFileSystem(path), ec);
    // A file in the way is no folder, rather than a file that already exists.
    if (ec) throw errorFromErrno(ec.value() == EEXIST ? ENOTDIR : ec.value(), path);
}

namespace {
// The one installed observer, shared by every function in this file; ObservedChanges sets it and
// puts back the one before, so nested installations unwind in reverse order.
ChangeObserver *changeObserver = nullptr;
} // namespace

void detail::aboutToChange(const std::string &path) {
    if (changeObserver) changeObserver->beforeChange(path);
}

void detail::aboutToChangeKnown(const std::string &path, const SharedBytes &before,
                                const SharedBytes &after) {
    if (changeObserver) changeObserver->changing(path, before, after);
}

// Remembers the observer in place now, to be restored when this object is destroyed.
ObservedChanges::ObservedChanges(ChangeObserver &observer) : previous_(changeObserver) {
    changeObserver = &observer;
}

ObservedChanges::~ObservedChanges() {
    changeObserver = previous_;
}

void ensureExists(const std::string &path) {
    detail::awaitWrite(path);
    // An existing file is left alone: opening it for writing would fail on a read-only
    // file that can still be read, and its content would then be taken for lost.
    const std::string fsPath = toFileSystem(path);
    struct stat st;
    if (::stat(fsPath.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw errorFromErrno(EISDIR, path);
        return;
    }
    // The observer is told only when a file is about to be created, not for an existing one left
    // as it is.
    aboutToChange(path);
    // O_CREAT with O_APPEND creates the file empty without truncating anything; the descriptor is
    // closed by Fd when the function returns.
    Fd f{::open(fsPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)};
    if (f.fd < 0) throw errorFromErrno(errno, path);
}

void ensureFolder(const std::string &path) {
    // Creation racing with another creator is fine: EEXIST is accepted when what exists is a
    // folder.
    if (::mkdir(toFileSystem(path).c_str(), 0755) == 0 || (errno == EEXIST && isDirectory(path)))
        return;
    throw errorFromErrno(errno == EEXIST ? ENOTDIR : errno, path);
}

std::uint64_t length(const std::string &path) {
    detail::awaitWrite(path);
    struct stat st;
    if (::stat(toFileSystem(path).c_str(), &st) != 0) {
        // A missing file has length 0; any other stat failure, such as a denied search permission,
        // is an error.
        if (errno == ENOENT) return 0;
        throw errorFromErrno(errno, path);
    }
    return static_cast<std::uint64_t>(st.st_size);
}

void remove(const std::string &path) {
    detail::awaitWrite(path);
    // The observer is told before the unlink, even when the unlink then fails.
    aboutToChange(path);
    if (::unlink(toFileSystem(path).c_str()) != 0) throw errorFromErrno(errno, path);
}

void removeIfExists(const std::string &path) {
    detail::awaitWrite(path);
    aboutToChange(path);
    if (::unlink(toFileSystem(path).c_str()) != 0 && errno != ENOENT)
        throw errorFromErrno(errno, path);
}

void rename(const std::string &from, const std::string &to) {
    detail::awaitWrite(from);
    detail::awaitWrite(to);
    // Both paths are reported, since an existing target is replaced by the rename.
    aboutToChange(from);
    aboutToChange(to);
    if (::rename(toFileSystem(from).c_str(), toFileSystem(to).c_str()) != 0)
        throw errorFromErrno(errno, from);
}

void copy(const std::string &from, const std::string &to) {
    // A missing source reads as empty, so the target is then written as an empty file.
    writeAtomic(to, readAll(from));
}

namespace {

// A descriptor of `path` open for reading once the writes to it in the background are
// done; -1 when it is missing.
int openForReading(const std::string &path) {
    detail::awaitWrite(path);
    const int fd = ::open(toFileSystem(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) throw errorFromErrno(errno, path);
    return fd;
}

// Gives `take` the file's bytes a piece at a time, until the end or until it answers
// false; returns whether the end was reached.
template <typename Take> bool readPieces(int fd, const std::string &path, Take take) {
    char buf[65536];
    for (;;) {
        auto n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            throw errorFromErrno(errno, path);
        }
        if (n == 0) return true;
        if (!take(std::string_view(buf, static_cast<std::size_t>(n)))) return false;
    }
}

} // namespace

std::string readAll(const std::string &path) {
    Fd f{openForReading(path)};
    if (f.fd < 0) return {};
    std::string data;
    struct stat st;
    // The size is only a hint for reserving; a file that grows meanwhile is still read to its end.
    if (::fstat(f.fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    readPieces(f.fd, path, [&](std::string_view piece) {
        data += piece;
        return true;
    });
    return data;
}

bool holdsExactly(const std::string &path, std::string_view content) {
    Fd f{openForReading(path)};
    if (f.fd < 0) return false;
    struct stat st;
    // The size shortcut is used only for regular files, whose st_size is their length; other kinds
    // are compared byte by byte.
    if (::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uint64_t>(st.st_size) != content.size())
        return false;
    std::size_t at = 0;
    const bool same = readPieces(f.fd, path, [&](std::string_view piece) {
        // substr stops at the content's end, so a file longer than the content fails here: content
        // "abc" against piece "abcd" compares "abc" with "abcd".
        if (piece != content.substr(at, piece.size())) return false;
        at += piece.size();
        return true;
    });
    // A file shorter than the content reaches its end with `at` short of the content's size.
    return same && at == content.size();
}

void readAllInto(const std::string &path, std::string &into) {
    detail::awaitWrite(path);
    Fd f{::open(toFileSystem(path).c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) {
        into.clear();
        if (errno == ENOENT) return;
        throw errorFromErrno(errno, path);
    }
    struct stat st;
    std::size_t expected = 0;
    if (::fstat(f.fd, &st) == 0 && st.st_size > 0) expected = static_cast<std::size_t>(st.st_size);
    // Read straight into the buffer, which keeps its size (so nothing is cleared that is
    // read over); one byte more than expected tells of a file that grew.
    std::size_t done = 0;
    for (;;) {
        // The buffer grows only when full: expected 1,000,000 gives 1,000,001 bytes, and the spare
        // byte lets the next read return 0 at once; a file grown meanwhile gets 64 KiB more per
        // step.
        if (into.size() < done + 1) into.resize(std::max(expected + 1, done + 65536));
        auto n = ::read(f.fd, into.data() + done, into.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Cleared so that no partial content is left behind the error.
            into.clear();
            throw errorFromErrno(errno, path);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Cuts off whatever the buffer held beyond the bytes read, from this read or an earlier one.
    into.resize(done);
}

std::string readStart(const std::string &path, std::size_t size) {
    detail::awaitWrite(path);
    // O_NONBLOCK keeps the open and the reads of a pipe without a writer from blocking.
    Fd f{::open(toFileSystem(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return {};
    std::string data(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const auto n = ::read(f.fd, data.data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file or any error other than EINTR, including EAGAIN from a nonblocking pipe,
        // stops with the bytes read so far.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

} // namespace files
