// File names: Windows-1252 text inside, the file system's bytes (UTF-8) outside, and
// the folder listings and look-ups that cross that boundary.
#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using detail::directoryOf;
using detail::Fd;

namespace {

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

} // namespace

std::string holdFolder(const std::string &fileSystemPath) {
    // The writer thread turns names into the file system's bytes by these folders.
    waitForWrites();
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
