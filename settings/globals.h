// The values every part of the application reads, owned by the main window for the run.
#pragma once

#include <string>

struct Globals {
    std::string DataPath;        // the application's folder, ending in "/"
    std::string CurrentListFile; // the list file that holds today's list
    std::string CurrentListName; // its display name
    std::string HostName;
    std::string HostWebAddress;
    std::string CurrentRecipe;
    bool RecipeTextChanged = false;
    std::string PageFolder;
    std::string HelpFile;
};

inline constexpr const char *MakerName = "Quillmoor";
