#include "platform/file_stamp.h"
#include "platform/files_detail.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace files {

namespace {

std::int64_t nanoseconds(const timespec &t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Stamp stampFrom(const struct stat &st) {
    return {true, static_cast<std::uint64_t>(st.st_size), nanoseconds(st.st_mtim),
            static_cast<std::uint64_t>(st.st_ino)};
}

// How long after a change a further change is sure to show in the time stamps: a file
// system with whole-second stamps (FAT, some network shares) is given three seconds, the
// others a tenth of one, far beyond their clock's tick.
std::int64_t settleNs(const struct stat &st) {
    const bool wholeSeconds = st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0;
    return wholeSeconds ? 3'000'000'000 : 100'000'000;
}

} // namespace

Stamp stampOf(const std::string &path) {
    detail::awaitWrite(path);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return stampFrom(st);
}

FileStamp FileStamp::of(const std::string &path) {
    detail::awaitWrite(path);
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return s;
    s.stamp_ = stampFrom(st);
    s.device_ = static_cast<std::uint64_t>(st.st_dev);
    s.changedNs_ = nanoseconds(st.st_ctim);
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    s.settled_ = nanoseconds(now) - std::max(s.stamp_.modifiedNs, s.changedNs_) > settleNs(st);
    return s;
}

} // namespace files
