// Showing pages in the user's web browser, found through the desktop's association of
// web pages, and starting the help viewer.
#pragma once

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <string>

namespace browser {

inline constexpr const char *MakerSite = "https://www.quillmoor.example/";
inline constexpr const char *ProductPage = "https://www.quillmoor.example/gc-in.htm";
inline constexpr const char *ScratchFileName = "junk.HTM";
inline constexpr const char *HelpViewer = "cdb";

// Opens `address` (a web address or a full file path) in the browser associated with
// web pages, found by way of the scratch file `scratchFile`, which is gone afterwards
// whatever happens. Tells the user when there is no browser or it does not start.
void open(platform::Shell &shell, platform::Dialogs &dialogs, const std::string &scratchFile,
          const std::string &address);

// The help viewer's eight arguments, each in double quotes: the page `page` of the data
// folder (with its anchor, if any), the maker's site and the window's size.
std::string helpParameters(const std::string &dataPath, const std::string &page);

} // namespace browser
