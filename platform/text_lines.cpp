// Text files as CR LF lines, and the folder part of a path.
#include "platform/files.h"
#include "platform/files_detail.h"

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

std::vector<std::string> splitLines(std::string_view s) {
    std::vector<std::string> lines;
    forEachLine(s, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> readLines(const std::string &path) {
    return splitLines(readAll(path));
}

// Every line, the last one included, is followed by CR LF; the reserve is the exact length, and an
// empty vector gives an empty text.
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

// The folder keeps its trailing slash, so "a/b/c.txt" gives "a/b/", and a name without a slash
// gives an empty text.
std::string folderPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

} // namespace files
