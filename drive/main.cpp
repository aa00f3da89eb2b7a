// grocella-drive: the application on the headless platform, driven by a script read on
// standard input, with a transcript on standard output.
//
//   grocella-drive APPDIR < script.txt       the data folder is APPDIR
//   grocella-drive --user-data < script.txt  the data folder is the one the application
//                                            beside this driver would use, set up as it
//                                            sets it up (for testing an installed copy)
#include "drive/driver.h"
#include "platform/data_location.h"
#include "platform/files.h"
#include "platform/user_folder_setup.h"

#include <filesystem>
#include <iostream>

namespace {

// The data folder of an installed copy's user, prepared; empty after a reported failure.
std::string userDataFolder() {
    const auto where = data_location::forExecutable(data_location::executableFolder());
    if (!where.installed()) return where.dataFolder;
    try {
        user_folder::prepare(where.sharedFolder, where.dataFolder);
    } catch (const files::FileError &e) {
        std::cerr << "grocella-drive: " << e.number() << " " << e.description() << "\n";
        return {};
    }
    return where.dataFolder;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: grocella-drive APPDIR < script.txt\n"
                     "       grocella-drive --user-data < script.txt\n";
        return 2;
    }
    std::string appDir;
    if (std::string_view(argv[1]) == "--user-data") {
        appDir = userDataFolder();
        if (appDir.empty()) return 1;
    } else {
        std::error_code ec;
        auto dir = std::filesystem::absolute(argv[1], ec);
        if (ec || !std::filesystem::is_directory(dir)) {
            std::cerr << "grocella-drive: no such folder: " << argv[1] << "\n";
            return 2;
        }
        appDir = dir.lexically_normal().string();
    }
    if (!appDir.ends_with('/')) appDir += '/';
    std::ios::sync_with_stdio(false);
    files::setWritingInBackground(true);
    drive::Driver driver(files::holdFolder(appDir), std::cout);
    const int status = driver.run(std::cin);
    files::waitForWrites();
    return status;
}
