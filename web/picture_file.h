// Whether a file holds a picture the windows can show.
#pragma once

#include <string>

namespace web {

// True when the file at `path` begins as a GIF, JPEG, BMP or PNG picture does. A missing
// or unreadable file, a folder or anything else is no picture.
bool isPictureFile(const std::string &path);

} // namespace web
