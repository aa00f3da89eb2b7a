// A data folder synced between computers lies at a different path on each: the settings
// file written on one holds picture and folder paths into that computer's data folder.
// Such a path, missing here, is looked for in this computer's data folder.
#pragma once

#include "settings/config_record.h"

#include <functional>
#include <string>

namespace moved_paths {

// `path` itself when it exists (or is blank); otherwise the data folder joined with the
// longest tail of `path` (its last parts, "pics/top.jpg") that exists there; when no tail
// exists there either, `path` as it is.
std::string findInDataFolder(const std::string &path, const std::string &dataPath,
                             const std::function<bool(const std::string &)> &exists);

// Applies findInDataFolder to every picture and folder path of the settings.
void relocate(ConfigRecord &config, const std::string &dataPath);

} // namespace moved_paths
