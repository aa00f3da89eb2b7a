// grocella-drive: the application on the headless platform, driven by a script read on
// standard input, with a transcript on standard output.
#include "drive/driver.h"

#include <filesystem>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: grocella-drive APPDIR < script.txt\n";
        return 2;
    }
    std::error_code ec;
    auto dir = std::filesystem::absolute(argv[1], ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::cerr << "grocella-drive: no such folder: " << argv[1] << "\n";
        return 2;
    }
    std::string appDir = dir.lexically_normal().string();
    if (!appDir.ends_with('/')) appDir += '/';
    std::ios::sync_with_stdio(false);
    drive::Driver driver(appDir, std::cout);
    return driver.run(std::cin);
}
