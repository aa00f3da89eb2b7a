// File names: Windows-1252 text inside, the file system's bytes (UTF-8) outside, and
// the folder listings and look-ups that cross that boundary.
#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/folder_scan.h"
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

std::size_t renameWindows1252Names(const std::string &folder, std::string_view pattern) {
    auto scan = scanFolder(folder);
    return renameWindows1252Names(scan, {pattern});
}

std::vector<std::string> listFolder(const std::string &folder, std::string_view pattern) {
    return namesMatching(scanFolder(folder), pattern);
}

} // namespace files
