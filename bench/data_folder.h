// Generates a large, realistic data folder for the benchmarks, at the usual size or at ten
// times it.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct DataFolderSize {
    int categories = 500;
    int items = 30000;
    int listEntries = 0; // entries of "My Shopping List.gcl"
    int recipes = 0;     // recipes, each a NAME.rcp and a NAME.txt
};

// The two sizes the benchmarks report side by side: the usual one (500 categories of 60
// items, a list of 20,000 entries, 5,000 recipes) and ten times it.
struct Scale {
    const char *name;
    DataFolderSize size;
};
inline constexpr Scale UsualScale{"usual", {500, 30000, 20000, 5000}};
inline constexpr Scale TenTimesScale{"ten times", {5000, 300000, 200000, 50000}};

// The scales named on the command line: "--usual", "--ten" (both when neither is given).
std::vector<Scale> scalesFromArguments(int argc, char **argv);

// Writes category.lst, std_item.lst (and the list file and recipes when asked) into
// `folder`.
void makeDataFolder(const std::string &folder, const DataFolderSize &size);

// The name of the recipe `i` that makeDataFolder writes.
std::string recipeName(int i);

// A fresh empty temporary folder, ending in "/".
std::string temporaryFolder(const std::string &tag);

} // namespace bench
