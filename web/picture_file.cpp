/*
 * Tells pictures from other files by the signature in their first eight bytes.
 */
#include "web/picture_file.h"

#include "platform/files.h"

#include <string_view>

namespace web {

bool isPictureFile(const std::string &path) {
    if (path.empty()) return false;
    const std::string h = files::readStart(path, 8);
    // Shorter files fail even when a shorter signature matches.
    if (h.size() < 8) return false;
    return h.starts_with("GIF87a") || h.starts_with("GIF89a") || h.starts_with("\xFF\xD8\xFF") ||
           h.starts_with("BM") || h.starts_with("\x89PNG\r\n\x1A\n");
}

} // namespace web
