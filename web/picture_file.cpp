#include "web/picture_file.h"

#include <fstream>
#include <string_view>

namespace web {

bool isPictureFile(const std::string &path) {
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    if (!in.read(head, sizeof head)) return false;
    const std::string_view h(head, sizeof head);
    return h.starts_with("GIF87a") || h.starts_with("GIF89a") || h.starts_with("\xFF\xD8\xFF") ||
           h.starts_with("BM") || h.starts_with("\x89PNG\r\n\x1A\n");
}

} // namespace web
