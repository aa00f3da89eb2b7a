#include "platform/files.h"

#include "platform/text.h"

#include <algorithm>

#include <filesystem>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string directoryOf(const std::string &path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : path.substr(0, p);
}

// The folders recorded by holdFolder: as the application holds each and as the file
// system names it.
struct HeldFolder {
    std::string text;
    std::string bytes;
};
std::vector<HeldFolder> heldFolders;

// Windows-1252 text of UTF-8 bytes, each character it cannot hold written '?'.
std::string textWithStandIns(std::string_view utf8) {
    std::string r;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        len = std::min(len, utf8.size() - i);
        auto one = text::fromUtf8(utf8.substr(i, len));
        r += one ? *one : std::string("?");
        i += len;
    }
    return r;
}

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

std::string holdFolder(const std::string &fileSystemPath) {
    for (const auto &f : heldFolders)
        if (f.bytes == fileSystemPath) return f.text;
    heldFolders.push_back({textWithStandIns(fileSystemPath), fileSystemPath});
    return heldFolders.back().text;
}

std::string toFileSystem(std::string_view path) {
    for (const auto &f : heldFolders)
        if (path.starts_with(f.text)) return f.bytes + text::toUtf8(path.substr(f.text.size()));
    return text::toUtf8(path);
}

std::optional<std::string> fromFileSystem(std::string_view fileSystemPath) {
    for (const auto &f : heldFolders) {
        if (!fileSystemPath.starts_with(f.bytes)) continue;
        auto rest = text::fromUtf8(fileSystemPath.substr(f.bytes.size()));
        if (!rest) return std::nullopt;
        return f.text + *rest;
    }
    return text::fromUtf8(fileSystemPath);
}

FileError errorFromErrno(int e, const std::string &path) {
    int number = err::PathFileAccess;
    const char *what = "Path/File access error";
    switch (e) {
    case ENOENT:
        if (!isDirectory(directoryOf(path))) {
            number = err::PathNotFound;
            what = "Path not found";
        } else {
            number = err::FileNotFound;
            what = "File not found";
        }
        break;
    case EACCES:
    case EPERM:
        number = err::PermissionDenied;
        what = "Permission denied";
        break;
    case ENOSPC:
    case EDQUOT:
        number = err::DiskFull;
        what = "Disk full";
        break;
    case EIO:
        number = err::DeviceIo;
        what = "Device I/O error";
        break;
    case EEXIST:
        number = err::FileExists;
        what = "File already exists";
        break;
    default:
        break;
    }
    return FileError(number, std::string(what) + ": " + path + " (" + std::strerror(e) + ")");
}

bool exists(const std::string &path) {
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0;
}

bool isDirectory(const std::string &path) {
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string &path) {
    struct stat st;
    return ::stat(toFileSystem(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool sameFile(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    return ::stat(toFileSystem(a).c_str(), &sa) == 0 && ::stat(toFileSystem(b).c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string findIgnoringCase(const std::string &folder, std::string_view name) {
    const std::string exact = folder + std::string(name);
    if (exists(exact)) return exact;
    auto lower = [](std::string_view s) {
        std::string r(s);
        for (char &c : r)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return r;
    };
    const std::string wanted = lower(name);
    std::vector<std::string> found;
    if (DIR *d = ::opendir(toFileSystem(folder).c_str())) {
        while (const dirent *e = ::readdir(d)) {
            auto n = fromFileSystem(e->d_name);
            if (n && lower(*n) == wanted && !isDirectory(folder + *n)) found.push_back(*n);
        }
        ::closedir(d);
    }
    if (found.empty()) return exact;
    return folder + *std::min_element(found.begin(), found.end());
}

void makeFolders(const std::string &path) {
    std::error_code ec;
    std::filesystem::create_directories(toFileSystem(path), ec);
    // A file in the way is no folder, rather than a file that already exists.
    if (ec) throw errorFromErrno(ec.value() == EEXIST ? ENOTDIR : ec.value(), path);
}

namespace {

ChangeObserver *changeObserver = nullptr;

void aboutToChange(const std::string &path) {
    if (changeObserver) changeObserver->beforeChange(path);
}

} // namespace

ObservedChanges::ObservedChanges(ChangeObserver &observer) : previous_(changeObserver) {
    changeObserver = &observer;
}

ObservedChanges::~ObservedChanges() {
    changeObserver = previous_;
}

void ensureExists(const std::string &path) {
    // An existing file is left alone: opening it for writing would fail on a read-only
    // file that can still be read, and its content would then be taken for lost.
    const std::string fsPath = toFileSystem(path);
    struct stat st;
    if (::stat(fsPath.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw errorFromErrno(EISDIR, path);
        return;
    }
    aboutToChange(path);
    Fd f{::open(fsPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)};
    if (f.fd < 0) throw errorFromErrno(errno, path);
}

void ensureFolder(const std::string &path) {
    if (::mkdir(toFileSystem(path).c_str(), 0755) == 0 || (errno == EEXIST && isDirectory(path)))
        return;
    throw errorFromErrno(errno == EEXIST ? ENOTDIR : errno, path);
}

std::uint64_t length(const std::string &path) {
    struct stat st;
    if (::stat(toFileSystem(path).c_str(), &st) != 0) {
        if (errno == ENOENT) return 0;
        throw errorFromErrno(errno, path);
    }
    return static_cast<std::uint64_t>(st.st_size);
}

void remove(const std::string &path) {
    aboutToChange(path);
    if (::unlink(toFileSystem(path).c_str()) != 0) throw errorFromErrno(errno, path);
}

void removeIfExists(const std::string &path) {
    aboutToChange(path);
    if (::unlink(toFileSystem(path).c_str()) != 0 && errno != ENOENT)
        throw errorFromErrno(errno, path);
}

void rename(const std::string &from, const std::string &to) {
    aboutToChange(from);
    aboutToChange(to);
    if (::rename(toFileSystem(from).c_str(), toFileSystem(to).c_str()) != 0)
        throw errorFromErrno(errno, from);
}

void copy(const std::string &from, const std::string &to) {
    writeAtomic(to, readAll(from));
}

std::string readAll(const std::string &path) {
    Fd f{::open(toFileSystem(path).c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) {
        if (errno == ENOENT) return {};
        throw errorFromErrno(errno, path);
    }
    std::string data;
    struct stat st;
    if (::fstat(f.fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        auto n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw errorFromErrno(errno, path);
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    return data;
}

std::string readStart(const std::string &path, std::size_t size) {
    Fd f{::open(toFileSystem(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return {};
    std::string data(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const auto n = ::read(f.fd, data.data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

void writeAtomic(const std::string &path, std::string_view content) {
    writeAtomicWith(path, content, [](int fd, const char *data, std::size_t size) {
        return static_cast<long>(::write(fd, data, size));
    });
}

namespace {

// A new file's temporary and the file it replaces, both as the file system names them.
struct Replacement {
    std::string temp;
    std::string target;
};

// Writes `content` to a new temporary file beside the file `path` leads to (through any
// symbolic links) and closes it; with `sync`, it is forced to disk first. On failure
// nothing is left.
Replacement writeTemporary(const std::string &path, std::string_view content,
                           const WriteCall &write, bool sync) {
    const std::string target = finalTarget(toFileSystem(path), path);
    // Replacing by rename would pass over a file the user made read-only; refuse as a
    // write in place would.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        throw errorFromErrno(errno, path);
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
    return {temp, target};
}

// Makes the renames in a folder durable.
void syncFolder(const std::string &folder) {
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

} // namespace

void writeAtomicWith(const std::string &path, std::string_view content, const WriteCall &write) {
    aboutToChange(path);
    const auto r = writeTemporary(path, content, write, true);
    if (::rename(r.temp.c_str(), r.target.c_str()) != 0) {
        const int e = errno;
        ::unlink(r.temp.c_str());
        throw errorFromErrno(e, path);
    }
    syncFolder(directoryOf(r.target));
}

void writeAtomicBatch(const std::vector<FileContent> &writes) {
    writeAtomicBatchWith(writes, [](int fd, const char *data, std::size_t size) {
        return static_cast<long>(::write(fd, data, size));
    });
}

void writeAtomicBatchWith(const std::vector<FileContent> &writes, const WriteCall &write) {
    for (const auto &w : writes)
        aboutToChange(w.path);
    std::vector<Replacement> temps;
    temps.reserve(writes.size());
    auto removeTemps = [&](std::size_t from) {
        for (std::size_t i = from; i < temps.size(); ++i)
            ::unlink(temps[i].temp.c_str());
    };
    try {
        for (const auto &w : writes)
            temps.push_back(writeTemporary(w.path, w.content, write, false));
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
    for (const auto &folder : folders) {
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

std::vector<std::string> splitLines(std::string_view s) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            lines.emplace_back(s.substr(start, i - start));
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < s.size()) lines.emplace_back(s.substr(start));
    return lines;
}

std::vector<std::string> readLines(const std::string &path) {
    return splitLines(readAll(path));
}

std::string joinLines(const std::vector<std::string> &lines) {
    std::string out;
    std::size_t total = 0;
    for (const auto &l : lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const auto &l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string folderPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::size_t recordCount(std::uint64_t bytes, std::size_t recordLength) {
    auto whole = static_cast<std::size_t>(bytes / recordLength);
    auto rest = static_cast<std::size_t>(bytes % recordLength);
    if (rest * 2 > recordLength) return whole + 1;
    if (rest * 2 == recordLength && rest != 0 && whole % 2 == 1) return whole + 1;
    return whole;
}

RecordFile::RecordFile(std::string path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {
    ensureExists(path_);
    const auto size = length(path_);
    if (size > static_cast<std::uint64_t>(MaxRecords) * recordLength_)
        throw FileError(err::BadFileFormat,
                        "Bad file format: " + path_ + " is damaged: its " +
                            text::number(static_cast<long long>(size)) +
                            " bytes are far more than a catalogue holds (at most " +
                            text::number(static_cast<long long>(MaxRecords)) +
                            " records). It is left as it is.");
    data_ = readAll(path_);
    // A damaged file's partial last record reads as what is there padded with spaces;
    // a fragment too short to count as a record is not one.
    data_.resize(count() * recordLength_, ' ');
}

std::string RecordFile::read(std::size_t n) const {
    std::size_t offset = (n - 1) * recordLength_;
    std::string r;
    if (offset < data_.size()) r = data_.substr(offset, recordLength_);
    r.resize(recordLength_, ' ');
    return r;
}

std::string_view RecordFile::view(std::size_t n) const {
    return std::string_view(data_).substr((n - 1) * recordLength_, recordLength_);
}

void RecordFile::write(std::size_t n, std::string_view record) {
    std::size_t offset = (n - 1) * recordLength_;
    std::string rec = std::string(record.substr(0, recordLength_));
    rec.resize(recordLength_, ' ');
    if (data_.size() < offset + recordLength_) data_.resize(offset + recordLength_, '\0');
    data_.replace(offset, recordLength_, rec);
}

namespace {

// Whether the bytes are well-formed UTF-8 (whatever characters they hold).
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80             ? 1
                          : (c & 0xE0) == 0xC0 ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
        if (len == 0 || (len == 2 && c < 0xC2) || i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Only the "*.ext" form is used; compare the extension without case.
    if (pattern.starts_with("*")) {
        auto tail = pattern.substr(1);
        if (name.size() < tail.size()) return false;
        auto end = name.substr(name.size() - tail.size());
        return text::upper(end) == text::upper(tail);
    }
    return text::upper(name) == text::upper(pattern);
}

} // namespace

std::size_t renameWindows1252Names(const std::string &folder, std::string_view pattern) {
    const std::string fsFolder = toFileSystem(folder);
    const std::string prefix = fsFolder.ends_with('/') ? fsFolder : fsFolder + "/";
    DIR *d = ::opendir(fsFolder.c_str());
    if (!d) return 0;
    std::vector<std::string> old;
    while (const dirent *e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (matchesPattern(name, pattern) && !isUtf8(name)) old.emplace_back(name);
    }
    ::closedir(d);
    std::size_t renamed = 0;
    for (const auto &name : old) {
        struct stat st;
        const std::string from = prefix + name;
        const std::string to = prefix + text::toUtf8(name);
        if (::lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT) continue;
        if (::rename(from.c_str(), to.c_str()) != 0) throw errorFromErrno(errno, folder + name);
        ++renamed;
    }
    return renamed;
}

std::vector<std::string> listFolder(const std::string &folder, std::string_view pattern) {
    std::vector<std::string> names;
    DIR *d = ::opendir(toFileSystem(folder).c_str());
    if (!d) return names;
    const std::string fsFolder = toFileSystem(folder);
    const std::string prefix = fsFolder.ends_with('/') ? fsFolder : fsFolder + "/";
    // The directory is read directly: a folder of thousands of recipes lists in a few
    // milliseconds, and only names that match are looked at further.
    while (const dirent *e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (!matchesPattern(name, pattern)) continue;
        bool plain = e->d_type == DT_REG;
        // Links, and entries of file systems that do not say what they are, are asked
        // for what they lead to.
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            plain = ::stat((prefix + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (!plain) continue;
        if (auto text = fromFileSystem(name)) names.push_back(std::move(*text));
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return text::compareNoCase(a, b) < 0;
    });
    return names;
}

} // namespace files
