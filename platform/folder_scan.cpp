// Reading a folder's directory once, and the passes over such a reading: which entries
// are files, which names match a pattern, and the renaming of names an earlier version
// wrote in Windows-1252 bytes.
#include "platform/folder_scan.h"

#include "platform/files.h"
#include "platform/own_replacements.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <utility>

namespace files {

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

// The folder as the file system names it, ending in "/".
std::string fileSystemPrefix(const std::string &folder) {
    const std::string fsFolder = toFileSystem(folder);
    return fsFolder.ends_with('/') ? fsFolder : fsFolder + "/";
}

} // namespace

FolderScan scanFolder(const std::string &folder, bool journaled) {
    FolderScan scan;
    scan.folder = folder;
    // The journal first: a change made while the folder is read is then in it.
    if (journaled) scan.journal = FolderJournal::open(toFileSystem(folder));
    scan.stamp = FileStamp::of(toFileSystem(folder));
    DIR *d = ::opendir(toFileSystem(folder).c_str());
    if (!d) return scan;
    // The directory is read directly: a folder of a hundred thousand files lists in a
    // few tens of milliseconds, and nothing is asked of an entry until it is used.
    while (const dirent *e = ::readdir(d)) {
        unsigned char type = e->d_type;
        // A file system that does not say what an entry is, is asked once here: an
        // ordinary file stays one until the folder changes.
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_DIR;
        }
        if (type != DT_REG && type != DT_LNK) continue;
        const std::string_view name = e->d_name;
        scan.entries.push_back({static_cast<std::uint32_t>(scan.names.size()),
                                static_cast<std::uint32_t>(name.size()), type == DT_REG});
        scan.names += name;
    }
    ::closedir(d);
    return scan;
}

namespace {

// More changed names than this since they were last asked for are not kept: what was made
// from the reading is made again.
constexpr std::size_t ChangesKept = 1 << 16;

std::size_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

} // namespace

const FolderScan &HeldFolderScan::take(FolderScan scan) {
    scan_ = std::move(scan);
    ++readings_;
    byName_.clear();
    indexed_ = false;
    unusedBytes_ = 0;
    changed_.clear();
    changesLost_ = false;
    return *scan_;
}

bool HeldFolderScan::catchUp(const std::string &folder) {
    if (!scan_ || scan_->folder != folder || !scan_->journal) return false;
    auto names = scan_->journal->changedNames();
    if (!names) {
        scan_->journal.reset();
        return false;
    }
    if (names->empty()) return true;
    index();
    // Each name is taken in as the folder has it now, so a name changed several times
    // needs one look, and one changed again meanwhile comes round once more.
    std::sort(names->begin(), names->end());
    names->erase(std::unique(names->begin(), names->end()), names->end());
    const std::string prefix = fileSystemPrefix(scan_->folder);
    for (const auto &name : *names)
        takeIn(prefix, name);
    if (changed_.size() + names->size() > ChangesKept) {
        changed_.clear();
        changesLost_ = true;
    } else if (!changesLost_) {
        changed_.insert(changed_.end(), names->begin(), names->end());
    }
    return true;
}

void HeldFolderScan::index() {
    if (indexed_) return;
    byName_.reserve(scan_->entries.size());
    for (std::uint32_t i = 0; i < scan_->entries.size(); ++i)
        byName_.emplace(hashOf(scan_->name(scan_->entries[i])), i);
    indexed_ = true;
}

const FolderScan::Entry *HeldFolderScan::find(std::string_view name) {
    if (!scan_) return nullptr;
    index();
    const auto [from, to] = byName_.equal_range(hashOf(name));
    for (auto it = from; it != to; ++it)
        if (scan_->name(scan_->entries[it->second]) == name) return &scan_->entries[it->second];
    return nullptr;
}

void HeldFolderScan::takeIn(const std::string &prefix, const std::string &name) {
    auto &scan = *scan_;
    struct stat st;
    const std::string path = prefix + name;
    const bool there =
        ::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
    const std::size_t hash = hashOf(name);
    auto [from, to] = byName_.equal_range(hash);
    auto held = std::find_if(
        from, to, [&](const auto &at) { return scan.name(scan.entries[at.second]) == name; });
    if (held != to) {
        const std::uint32_t index = held->second;
        if (there) {
            scan.entries[index].plain = S_ISREG(st.st_mode);
            return;
        }
        // The last entry takes the place of the one let go.
        byName_.erase(held);
        const std::uint32_t last = static_cast<std::uint32_t>(scan.entries.size() - 1);
        if (index != last) {
            auto [lf, lt] = byName_.equal_range(hashOf(scan.name(scan.entries[last])));
            for (auto it = lf; it != lt; ++it)
                if (it->second == last) it->second = index;
            scan.entries[index] = scan.entries[last];
        }
        scan.entries.pop_back();
        unusedBytes_ += name.size();
        if (unusedBytes_ > (1u << 20) && unusedBytes_ > scan.names.size() / 2) compact();
        return;
    }
    if (!there) return;
    scan.entries.push_back({static_cast<std::uint32_t>(scan.names.size()),
                            static_cast<std::uint32_t>(name.size()), S_ISREG(st.st_mode)});
    scan.names += name;
    byName_.emplace(hash, static_cast<std::uint32_t>(scan.entries.size() - 1));
}

// The bytes of names let go are given back: a sync tool's temporary files come and go
// all day.
void HeldFolderScan::compact() {
    auto &scan = *scan_;
    std::string names;
    names.reserve(scan.names.size() - unusedBytes_);
    for (auto &entry : scan.entries) {
        const auto name = scan.name(entry);
        entry.offset = static_cast<std::uint32_t>(names.size());
        names += name;
    }
    scan.names = std::move(names);
    unusedBytes_ = 0;
}

std::optional<std::vector<std::string>> HeldFolderScan::takeChangedNames() {
    if (changesLost_) {
        changesLost_ = false;
        return std::nullopt;
    }
    return std::exchange(changed_, {});
}

bool HeldFolderScan::upToDate(const std::string &folder) {
    if (catchUp(folder)) return true;
    return scan_ && scan_->folder == folder && scan_->stamp.settled() &&
           FileStamp::of(toFileSystem(folder)) == scan_->stamp;
}

bool HeldFolderScan::provisional(const std::string &folder) const {
    if (!scan_ || scan_->folder != folder || !scan_->stamp.settled() || scan_->journal)
        return false;
    const FileStamp now = FileStamp::of(toFileSystem(folder));
    return now != scan_->stamp && onlyOwnReplacements(scan_->stamp, now);
}

const FolderScan &HeldFolderScan::servingThroughOwnChanges(const std::string &folder) {
    if (upToDate(folder) || provisional(folder)) return *scan_;
    return current(folder);
}

const FolderScan &HeldFolderScan::current(const std::string &folder) {
    if (upToDate(folder)) return *scan_;
    return take(scanFolder(folder, true));
}

std::vector<std::string> namesMatching(const FolderScan &scan, std::string_view pattern) {
    std::vector<std::string> names;
    for (const auto &entry : scan.entries) {
        const auto name = scan.name(entry);
        if (!matchesPattern(name, pattern) || !isPlainFile(scan, entry)) continue;
        if (auto text = fromFileSystem(name)) names.push_back(std::move(*text));
    }
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return text::compareNoCase(a, b) < 0;
    });
    return names;
}

bool isPlainFile(const FolderScan &scan, const FolderScan::Entry &entry) {
    if (entry.plain) return true;
    struct stat st;
    const std::string path = fileSystemPrefix(scan.folder) + std::string(scan.name(entry));
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Only the "*.ext" form is used; compare the extension without case.
    if (pattern.starts_with("*")) {
        auto tail = pattern.substr(1);
        if (name.size() < tail.size()) return false;
        return text::equalNoCase(name.substr(name.size() - tail.size()), tail);
    }
    return text::equalNoCase(name, pattern);
}

std::size_t renameWindows1252Names(FolderScan &scan,
                                   std::initializer_list<std::string_view> patterns) {
    const std::string prefix = fileSystemPrefix(scan.folder);
    std::size_t renamed = 0;
    for (auto &entry : scan.entries) {
        if (isUtf8(scan.name(entry))) continue;
        const std::string name(scan.name(entry));
        bool wanted = false;
        for (auto pattern : patterns)
            wanted = wanted || matchesPattern(name, pattern);
        if (!wanted) continue;
        struct stat st;
        const std::string from = prefix + name;
        const std::string utf8 = text::toUtf8(name);
        const std::string to = prefix + utf8;
        if (::lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT) continue;
        if (::rename(from.c_str(), to.c_str()) != 0)
            throw errorFromErrno(errno, scan.folder + name);
        entry = {static_cast<std::uint32_t>(scan.names.size()),
                 static_cast<std::uint32_t>(utf8.size()), entry.plain};
        scan.names += utf8;
        ++renamed;
    }
    return renamed;
}

} // namespace files
