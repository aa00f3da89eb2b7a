// Reading and writing gc32.cfg, always as the whole record.
#pragma once

#include "settings/config_record.h"

#include <string>

namespace config_file {

inline constexpr const char *FileName = "gc32.cfg";

// Reads the record, creating the file with the defaults when it is empty or missing.
ConfigRecord load(const std::string &dataPath);
void save(const std::string &dataPath, const ConfigRecord &record);

} // namespace config_file
