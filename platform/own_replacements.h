// The application's own replacements of files that were there (a temporary file beside
// the old one, renamed over it). Each moves its folder's stamp, but when it is done the
// folder holds the same names as before: a reading of the folder made before it still
// gives its names. Every atomic write notes the folder's stamp before and after it, so
// that such a reading can go on serving until the folder is read again.
#pragma once

#include "platform/file_stamp.h"

#include <string>

namespace files {

// Noted by the writer (on whichever thread it writes) around one replacement, or one
// batch of replacements, of files that exist, in the folder `fileSystemFolder`.
class OwnReplacement {
  public:
    explicit OwnReplacement(const std::string &fileSystemFolder);
    // The replacements are in place: the folder's stamp moved from `before` to now by
    // them (and by anything another program did at the same moment, which the stamp
    // cannot tell apart: a reading that serves on this ground is provisional).
    void done();

  private:
    std::string folder_;
    FileStamp before_;
};

// Whether the folder whose stamp was `from` now has the stamp `to` through nothing but
// the application's own replacements, one after another. Only the last few dozen are
// kept: an older chain is not followed, and the folder is read again.
bool onlyOwnReplacements(const FileStamp &from, const FileStamp &to);

} // namespace files
