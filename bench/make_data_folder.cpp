// make_data_folder FOLDER [--ten | CATEGORIES ITEMS [LIST_ENTRIES [RECIPES]]]: writes a large
// data folder, by default of the usual size without list or recipes; "--ten" writes the
// ten-times size with its list and recipes.
#include "bench/data_folder.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::cerr << "usage: make_data_folder FOLDER [--ten | CATEGORIES ITEMS [LIST_ENTRIES "
                     "[RECIPES]]]\n";
        return 2;
    }
    bench::DataFolderSize size;
    if (argc >= 3 && std::strcmp(argv[2], "--ten") == 0) {
        size = bench::TenTimesScale.size;
    } else {
        if (argc >= 4) {
            size.categories = std::atoi(argv[2]);
            size.items = std::atoi(argv[3]);
        }
        if (argc >= 5) size.listEntries = std::atoi(argv[4]);
        if (argc >= 6) size.recipes = std::atoi(argv[5]);
    }
    std::string folder = argv[1];
    if (!folder.ends_with('/')) folder += '/';
    bench::makeDataFolder(folder, size);
    std::cout << "wrote " << size.categories << " categories, " << size.items << " items, "
              << size.listEntries << " list entries, " << size.recipes << " recipes to " << folder
              << "\n";
}
