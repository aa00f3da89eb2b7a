// Generates a large, realistic data folder for the benchmarks.
#pragma once

#include <string>

namespace bench {

struct DataFolderSize {
    int categories = 500;
    int items = 30000;
    int listEntries = 0; // entries of "My Shopping List.gcl"
};

// Writes category.lst, std_item.lst (and the list file when asked) into `folder`.
void makeDataFolder(const std::string &folder, const DataFolderSize &size);

// A fresh empty temporary folder, ending in "/".
std::string temporaryFolder(const std::string &tag);

} // namespace bench
