// make_data_folder FOLDER [CATEGORIES ITEMS [LIST_ENTRIES]]: writes a large data folder.
#include "bench/data_folder.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::cerr << "usage: make_data_folder FOLDER [CATEGORIES ITEMS [LIST_ENTRIES]]\n";
        return 2;
    }
    bench::DataFolderSize size;
    if (argc >= 4) {
        size.categories = std::atoi(argv[2]);
        size.items = std::atoi(argv[3]);
    }
    if (argc >= 5) size.listEntries = std::atoi(argv[4]);
    std::string folder = argv[1];
    if (!folder.ends_with('/')) folder += '/';
    bench::makeDataFolder(folder, size);
    std::cout << "wrote " << size.categories << " categories, " << size.items << " items, "
              << size.listEntries << " list entries to " << folder << "\n";
}
