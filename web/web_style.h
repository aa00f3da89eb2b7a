// The look of the generated pages: the web settings, already trimmed, as the page
// writer reads them.
#pragma once

#include <string>

namespace web {

struct WebStyle {
    std::string fontSize = "100"; // percentage, written into font-size
    std::string font = "Arial";
    std::string fontColor = "0";        // decimal colour number, red in the lowest byte
    std::string backColor = "16777215"; // likewise
    // True when the stored flag is "Y": the page background is backColor. Otherwise the
    // background is the back picture (or none when its path is empty).
    bool plainBackground = false;
    std::string backGraphicPath; // full paths of the pictures
    std::string topGraphicPath;
    std::string sideGraphicPath;
    bool useTopGraphic = true; // the stored flags are "Y"
    bool useSideGraphic = true;
    std::string pageWidth = "640"; // width attribute of the centred page table
    bool includeList = true;       // recipe pages carry their ingredient list
};

// The settings of a new settings file for the data folder `dataPath` (ending in "/").
WebStyle defaultWebStyle(const std::string &dataPath);

} // namespace web
