// The error a failed system call on a file is reported as.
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

// Maps an errno value to the application's error number and a message naming the path and the
// system's text; any code not listed keeps the general access error.
FileError errorFromErrno(int e, const std::string &path) {
    int number = err::PathFileAccess;
    const char *what = "Path/File access error";
    switch (e) {
    case ENOENT:
        // ENOENT is split on the parent folder: for "/a/b.txt" with no "/a" it is Path not found,
        // otherwise File not found.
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
    // For example, EACCES on "/x/y" gives "Permission denied: /x/y (" followed by the strerror
    // text and ")".
    return FileError(number, std::string(what) + ": " + path + " (" + std::strerror(e) + ")");
}

} // namespace files
