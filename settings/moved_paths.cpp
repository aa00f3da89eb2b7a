/*
 * Settings may hold picture and folder paths into another computer's data folder; such paths are
 * repaired by finding their trailing parts under this data folder.
 */
#include "settings/moved_paths.h"

#include "platform/files.h"
#include "platform/text.h"

namespace moved_paths {

std::string findInDataFolder(const std::string &path, const std::string &dataPath,
                             const std::function<bool(const std::string &)> &exists) {
    if (text::isBlank(path) || exists(path)) return path;
    // A trailing '/' is set aside while tails are cut and added back to each candidate: "/a/pics/"
    // tries dataPath+"a/pics/", then dataPath+"pics/".
    const bool folder = path.ends_with('/');
    const std::string_view p(path.data(), folder ? path.size() - 1 : path.size());
    // Tails from the longest: after each '/' of the path.
    for (std::size_t at = p.find('/'); at != std::string_view::npos; at = p.find('/', at + 1)) {
        const std::string_view tail = p.substr(at + 1);
        if (tail.empty()) break;
        std::string candidate = dataPath + std::string(tail) + (folder ? "/" : "");
        if (exists(candidate)) return candidate;
    }
    return path;
}

void relocate(ConfigRecord &config, const std::string &dataPath) {
    auto exists = [](const std::string &p) { return files::exists(p) || files::isDirectory(p); };
    for (auto field : {cfg::BackGraphicPath, cfg::TopGraphicPath, cfg::SideGraphicPath,
                       cfg::WebFolder, cfg::GraphicsFolder}) {
        const std::string stored(text::trim(config.field(field)));
        const std::string found = findInDataFolder(stored, dataPath, exists);
        // Only a changed path is written back, so unmoved fields keep their stored bytes, padding
        // included.
        if (found != stored) config.setField(field, found);
    }
}

} // namespace moved_paths
