// Reading and writing gc32.cfg, always as the whole record.
#pragma once

#include "settings/config_record.h"

#include <string>

namespace config_file {

inline constexpr const char *FileName = "gc32.cfg";

// Reads the record, creating the file with the defaults when it is empty or missing.
ConfigRecord load(const std::string &dataPath);
void save(const std::string &dataPath, const ConfigRecord &record);

// Stores one yes/no setting: `record` is read again from the file, the field set, and the
// record saved, so that the file changes in that field only and `record` matches it.
void storeFlag(const std::string &dataPath, ConfigRecord &record, cfg::Field field, bool on);

} // namespace config_file
