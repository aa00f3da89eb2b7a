#include "platform/files.h"

#include "platform/text.h"

#include <algorithm>
#include <filesystem>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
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

} // namespace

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
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string &path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        if (lower(n) == wanted && !isDirectory(e.path().string())) found.push_back(n);
    }
    if (found.empty()) return exact;
    return folder + *std::min_element(found.begin(), found.end());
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
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw errorFromErrno(EISDIR, path);
        return;
    }
    aboutToChange(path);
    Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)};
    if (f.fd < 0) throw errorFromErrno(errno, path);
}

std::uint64_t length(const std::string &path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return 0;
        throw errorFromErrno(errno, path);
    }
    return static_cast<std::uint64_t>(st.st_size);
}

void remove(const std::string &path) {
    aboutToChange(path);
    if (::unlink(path.c_str()) != 0) throw errorFromErrno(errno, path);
}

void removeIfExists(const std::string &path) {
    aboutToChange(path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw errorFromErrno(errno, path);
}

void rename(const std::string &from, const std::string &to) {
    aboutToChange(from);
    aboutToChange(to);
    if (::rename(from.c_str(), to.c_str()) != 0) throw errorFromErrno(errno, from);
}

void copy(const std::string &from, const std::string &to) {
    writeAtomic(to, readAll(from));
}

std::string readAll(const std::string &path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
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

void writeAtomic(const std::string &path, std::string_view content) {
    writeAtomicWith(path, content, [](int fd, const char *data, std::size_t size) {
        return static_cast<long>(::write(fd, data, size));
    });
}

namespace {

// Writes `content` to a new temporary file beside `path` and closes it; with `sync`, it is
// forced to disk first. Returns the temporary file's path. On failure nothing is left.
std::string writeTemporary(const std::string &path, std::string_view content,
                           const WriteCall &write, bool sync) {
    // Replacing by rename would pass over a file the user made read-only; refuse as a
    // write in place would.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        throw errorFromErrno(errno, path);
    // A short name beside the target, so a target whose name is near the length limit
    // can still be saved.
    std::string temp = directoryOf(path) + "/.gcsave-XXXXXX";
    Fd f{::mkstemp(temp.data())};
    if (f.fd < 0) throw errorFromErrno(errno, path);
    auto fail = [&](int e) {
        ::unlink(temp.c_str());
        return errorFromErrno(e, path);
    };
    // The new file keeps the permissions of the one it replaces.
    struct stat old;
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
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
    return temp;
}

// Makes the renames in a folder durable.
void syncFolder(const std::string &folder) {
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

} // namespace

void writeAtomicWith(const std::string &path, std::string_view content, const WriteCall &write) {
    aboutToChange(path);
    const std::string temp = writeTemporary(path, content, write, true);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        throw errorFromErrno(e, path);
    }
    syncFolder(directoryOf(path));
}

void writeAtomicBatch(const std::vector<FileContent> &writes) {
    writeAtomicBatchWith(writes, [](int fd, const char *data, std::size_t size) {
        return static_cast<long>(::write(fd, data, size));
    });
}

void writeAtomicBatchWith(const std::vector<FileContent> &writes, const WriteCall &write) {
    for (const auto &w : writes)
        aboutToChange(w.path);
    std::vector<std::string> temps;
    temps.reserve(writes.size());
    auto removeTemps = [&](std::size_t from) {
        for (std::size_t i = from; i < temps.size(); ++i)
            ::unlink(temps[i].c_str());
    };
    try {
        for (const auto &w : writes)
            temps.push_back(writeTemporary(w.path, w.content, write, false));
    } catch (...) {
        removeTemps(0);
        throw;
    }
    std::vector<std::string> folders;
    for (const auto &w : writes) {
        auto folder = directoryOf(w.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    // One flush of each file system for all the new files, instead of one per file.
    for (const auto &folder : folders) {
        Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (dir.fd < 0 || ::syncfs(dir.fd) != 0) {
            const int e = errno;
            removeTemps(0);
            throw errorFromErrno(e, folder);
        }
    }
    // Only now does any target change: each rename replaces one file whole.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (::rename(temps[i].c_str(), writes[i].path.c_str()) != 0) {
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

std::vector<std::string> listFolder(const std::string &folder, std::string_view pattern) {
    std::vector<std::string> names;
    DIR *d = ::opendir(folder.c_str());
    if (!d) return names;
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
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
        if (plain) names.emplace_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return text::compareNoCase(a, b) < 0;
    });
    return names;
}

} // namespace files
