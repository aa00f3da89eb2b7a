#include "platform/folder_journal.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace files {

namespace {

std::atomic<bool> journalsAllowed{true};

// A folder that ignores case (ext4's and tmpfs's case-folding folders) opens a file by
// any case of its name, and the kernel reports the name as it was asked for, not as the
// folder keeps it.
bool ignoresCase(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    long flags = 0;
    const bool folded = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
    ::close(fd);
    return folded;
}

// File systems whose every change passes through this machine's kernel, and so is
// reported by the name the folder keeps. Network and user-space file systems are left
// out: a change another computer makes there is never reported here.
bool reportsEveryChange(const std::string &folder) {
    struct statfs fs;
    if (::statfs(folder.c_str(), &fs) != 0 || ignoresCase(folder)) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
    case 0x3153464AUL: // jfs
    case 0x2FC12FC1UL: // zfs
    case 0x858458F6UL: // ramfs
    case 0x794C7630UL: // overlayfs
        return true;
    default:
        return false;
    }
}

constexpr std::uint32_t Watched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Reports after which the journal can no longer tell what changed.
constexpr std::uint32_t Ending =
    IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

} // namespace

void allowFolderJournals(bool allowed) {
    journalsAllowed = allowed;
}

std::unique_ptr<FolderJournal> FolderJournal::open(const std::string &fileSystemFolder) {
    if (!journalsAllowed || !reportsEveryChange(fileSystemFolder)) return nullptr;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::inotify_add_watch(fd, fileSystemFolder.c_str(), Watched) < 0 ||
        ::stat(fileSystemFolder.c_str(), &st) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderJournal>(
        new FolderJournal(fd, fileSystemFolder, st.st_dev, st.st_ino));
}

FolderJournal::FolderJournal(int fd, std::string folder, unsigned long long device,
                             unsigned long long inode)
    : fd_(fd), folder_(std::move(folder)), device_(device), inode_(inode) {}

FolderJournal::~FolderJournal() {
    ::close(fd_);
}

// The path may come to name another folder (a link to it turned elsewhere, another folder
// mounted there) whose changes this journal does not see.
bool FolderJournal::sameFolder() const {
    struct stat st;
    return ::stat(folder_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

std::optional<std::vector<std::string>> FolderJournal::changedNames() {
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    while (!broken_) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            broken_ = errno != EAGAIN;
            break;
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char *name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if (event.mask & Ending) broken_ = true;
            // The name is padded with zero bytes to the length given.
            if (event.len > 0) names.emplace_back(name, ::strnlen(name, event.len));
        }
    }
    if (broken_ || !sameFolder()) {
        broken_ = true;
        return std::nullopt;
    }
    return names;
}

} // namespace files
