// Every rewrite of a file: a temporary file beside it, flushed, then renamed over it;
// a symbolic link is followed and kept.
#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/own_replacements.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using detail::directoryOf;
using detail::Fd;

using detail::aboutToChange;

namespace {

// The target of a symbolic link chain starting at `fsPath` (file system bytes); `fsPath`
// itself when it is no link. A link to a missing file leads to that file's path.
std::string finalTarget(const std::string &fsPath, const std::string &path) {
    std::string p = fsPath;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string target(PATH_MAX, '\0');
        const auto n = ::readlink(p.c_str(), target.data(), target.size());
        if (n < 0) throw errorFromErrno(errno, path);
        target.resize(static_cast<std::size_t>(n));
        p = target.starts_with('/') ? target : directoryOf(p) + "/" + target;
    }
    throw errorFromErrno(ELOOP, path);
}

} // namespace

namespace {

// A new file's temporary and the file it replaces, both as the file system names them;
// with the folder's stamp before the temporary was made, when it replaces a file that
// was there.
struct Replacement {
    std::string temp;
    std::string target;
    std::optional<OwnReplacement> own;
};

// Writes `content` to a new temporary file beside the file `path` leads to (through any
// symbolic links) and closes it; with `sync`, it is forced to disk first. On failure
// nothing is left.
// With `noteOwn`, a replacement of a file that was there is noted as the application's own.
Replacement writeTemporary(const std::string &path, std::string_view content,
                           const WriteCall &write, bool sync, bool noteOwn) {
    const std::string target = finalTarget(toFileSystem(path), path);
    const bool replacing = ::access(target.c_str(), F_OK) == 0;
    // Replacing by rename would pass over a file the user made read-only; refuse as a
    // write in place would.
    if (replacing && ::access(target.c_str(), W_OK) != 0) throw errorFromErrno(errno, path);
    std::optional<OwnReplacement> own;
    if (replacing && noteOwn) own.emplace(directoryOf(target));
    // A short name beside the target, so a target whose name is near the length limit
    // can still be saved.
    std::string temp = directoryOf(target) + "/.gcsave-XXXXXX";
    Fd f{::mkstemp(temp.data())};
    if (f.fd < 0) throw errorFromErrno(errno, path);
    auto fail = [&](int e) {
        ::unlink(temp.c_str());
        return errorFromErrno(e, path);
    };
    // The new file keeps the permissions of the one it replaces.
    struct stat old;
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(f.fd, mode) != 0) throw fail(errno);
    std::size_t done = 0;
    while (done < content.size()) {
        long n = write(f.fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fail(errno);
        }
        if (n == 0) throw fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (sync && ::fsync(f.fd) != 0) throw fail(errno);
    if (::close(f.fd) != 0) {
        f.fd = -1;
        throw fail(errno);
    }
    f.fd = -1;
    return {temp, target, std::move(own)};
}

// Makes the renames in a folder durable.
void syncFolder(const std::string &folder) {
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// Renames a flushed temporary over its target and makes the rename durable.
void putInPlace(Replacement r, const std::string &path) {
    if (::rename(r.temp.c_str(), r.target.c_str()) != 0) {
        const int e = errno;
        ::unlink(r.temp.c_str());
        throw errorFromErrno(e, path);
    }
    if (r.own) r.own->done();
    syncFolder(directoryOf(r.target));
}

long systemWrite(int fd, const char *data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

} // namespace

void writeAtomic(const std::string &path, std::string_view content) {
    writeAtomicWith(path, content, systemWrite);
}

void writeAtomicWith(const std::string &path, std::string_view content, const WriteCall &write) {
    detail::awaitWrite(path);
    aboutToChange(path);
    putInPlace(writeTemporary(path, content, write, true, true), path);
}

void writeAtomicKnown(const std::string &path, const SharedBytes &before,
                      const SharedBytes &content) {
    detail::awaitWrite(path);
    detail::aboutToChangeKnown(path, before, content);
    try {
        putInPlace(writeTemporary(path, *content, systemWrite, true, true), path);
    } catch (...) {
        // The file was not replaced: the observer must not take `content` for it.
        aboutToChange(path);
        throw;
    }
}

void detail::replaceFile(const std::string &path, std::string_view content) {
    putInPlace(writeTemporary(path, content, systemWrite, true, true), path);
}

namespace {

// Batches of up to this many files flush each file instead of their file system.
constexpr std::size_t FlushedOneByOne = 8;

} // namespace

void writeAtomicBatch(const std::vector<FileContent> &writes) {
    writeAtomicBatchWith(writes, systemWrite);
}

void writeAtomicBatchWith(const std::vector<FileContent> &writes, const WriteCall &write) {
    for (const auto &w : writes) {
        detail::awaitWrite(w.path);
        aboutToChange(w.path);
    }
    std::vector<Replacement> temps;
    temps.reserve(writes.size());
    auto removeTemps = [&](std::size_t from) {
        for (std::size_t i = from; i < temps.size(); ++i)
            ::unlink(temps[i].temp.c_str());
    };
    // A few files are each flushed as they are written; many are flushed by one flush of
    // their file system, which also waits for whatever else is waiting to reach that disk
    // (a folder another program has just written, say): for a recipe's two files it can
    // take far longer than flushing the two.
    const bool eachFlushed = writes.size() <= FlushedOneByOne;
    // Not noted as the application's own replacements: the batch's files are made one
    // after another before any is renamed, so no one replacement's stamps follow each other.
    try {
        for (const auto &w : writes)
            temps.push_back(writeTemporary(w.path, w.content, write, eachFlushed, false));
    } catch (...) {
        removeTemps(0);
        throw;
    }
    std::vector<std::string> folders;
    for (const auto &t : temps) {
        auto folder = directoryOf(t.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    // One flush of each file system for all the new files, instead of one per file.
    for (const auto &folder : eachFlushed ? std::vector<std::string>{} : folders) {
        Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (dir.fd < 0 || ::syncfs(dir.fd) != 0) {
            const int e = errno;
            removeTemps(0);
            throw errorFromErrno(e, folderPart(writes.front().path));
        }
    }
    // Only now does any target change: each rename replaces one file whole.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (::rename(temps[i].temp.c_str(), temps[i].target.c_str()) != 0) {
            const int e = errno;
            removeTemps(i);
            throw errorFromErrno(e, writes[i].path);
        }
    }
    for (const auto &folder : folders)
        syncFolder(folder);
}

} // namespace files
