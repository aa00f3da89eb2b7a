// Where a copy of the application keeps its data.
//
// A portable copy (the build's staged folder, or a folder copied anywhere) keeps its data
// and its helper programs (the help viewer, the driver) beside its executable. An
// installed copy has `grocella` in `<prefix>/bin` and the helper programs in the
// package's own `<prefix>/lib/grocella`, with the delivered files in
// `<prefix>/share/grocella`; it keeps each user's data in the user's own data folder and
// takes the delivered files from the shared one.
#pragma once

#include <string>

namespace data_location {

// Where an installation puts the helper programs, under its prefix: only `grocella` is
// on every user's search path.
inline constexpr const char *HelperFolder = "lib/grocella";

struct Location {
    std::string dataFolder;   // ends in "/"
    std::string sharedFolder; // ends in "/"; empty for a portable copy
    bool installed() const { return !sharedFolder.empty(); }
};

// What the decision depends on, gathered from the system by `forExecutable`.
struct Facts {
    std::string exeFolder;           // absolute, the folder the executable lies in
    bool sharedFolderExists = false; // `<exeFolder>/../share/grocella` is a folder
    std::string xdgDataHome;         // $XDG_DATA_HOME, possibly empty
    std::string home;                // the user's home folder, possibly empty
};

// The installed copy's shared folder for an executable folder: `<prefix>/share/grocella/`
// when the executable lies in `<prefix>/bin` or `<prefix>/lib/grocella`, otherwise empty.
std::string sharedFolderFor(const std::string &exeFolder);

// The folder of the helper programs, ending in "/": `<prefix>/lib/grocella/` for an
// installed copy, the executable's own folder for a portable one.
std::string helperFolder(const Location &where, const std::string &exeFolder);

// The per-user data folder: `$XDG_DATA_HOME/grocella/` when that variable holds an
// absolute path, otherwise `<home>/.local/share/grocella/`; empty when neither is known.
std::string userDataFolder(const std::string &xdgDataHome, const std::string &home);

// The rule itself, a pure function of the facts.
Location choose(const Facts &facts);

// The folder this process's executable lies in.
std::string executableFolder();

// Applies the rule to this process: the environment, the home folder and the folders
// beside the executable.
Location forExecutable(const std::string &exeFolder);

} // namespace data_location
