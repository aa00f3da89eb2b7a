// What the parts of the file layer share among themselves and nobody else uses.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>

#include <unistd.h>

namespace files::detail {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder part of a path without its last "/" ("." for a bare name).
inline std::string directoryOf(const std::string &path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : path.substr(0, p);
}

// Tells the change observer, if one is installed, that `path` is about to change.
void aboutToChange(const std::string &path);
// Waits for a background write of `path` that is not done yet.
void awaitWrite(const std::string &path);

// Replaces the file as writeAtomic does, without telling the change observer.
void replaceFile(const std::string &path, std::string_view content);

// The same, where the caller holds both versions of the file (see writeAtomicKnown).
void aboutToChangeKnown(const std::string &path, const SharedBytes &before,
                        const SharedBytes &after);

} // namespace files::detail
