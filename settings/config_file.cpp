/*
 * Reads, writes and updates the gc32.cfg settings record in the data folder, and every write
 * replaces the whole record at once.
 */
#include "settings/config_file.h"

#include "platform/files.h"

namespace config_file {

ConfigRecord load(const std::string &dataPath) {
    const std::string path = dataPath + FileName;
    files::ensureExists(path);
    std::string stored = files::readAll(path);
    if (stored.empty()) {
        auto record = ConfigRecord::defaults(dataPath);
        save(dataPath, record);
        return record;
    }
    return ConfigRecord::fromStored(stored, dataPath);
}

void save(const std::string &dataPath, const ConfigRecord &record) {
    files::writeAtomic(dataPath + FileName, record.bytes());
}

void storeFlag(const std::string &dataPath, ConfigRecord &record, cfg::Field field, bool on) {
    // Reading the file again first drops any other unsaved change held in `record`, so only this
    // field differs from what was stored.
    record = load(dataPath);
    record.setField(field, on ? "Y" : "N");
    save(dataPath, record);
}

} // namespace config_file
