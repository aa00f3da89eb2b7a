/*
 * Copies each web field of the settings record into a fresh WebStyle in one pass, so every default
 * set in WebStyle is replaced by what the record holds.
 */
#include "web/style_from_config.h"

#include "platform/text.h"

namespace web {

WebStyle webStyleFrom(const ConfigRecord &config) {
    auto text = [&](cfg::Field f) { return std::string(text::trim(config.field(f))); };
    WebStyle s;
    s.fontSize = text(cfg::WebFontSize);
    s.font = text(cfg::WebFont);
    s.fontColor = text(cfg::WebFontColor);
    s.backColor = text(cfg::WebBackColor);
    // The three flags come from flagIs with 'Y', so their WebStyle defaults never survive.
    s.plainBackground = config.flagIs(cfg::PlainBackground, 'Y');
    s.backGraphicPath = text(cfg::BackGraphicPath);
    s.topGraphicPath = text(cfg::TopGraphicPath);
    s.sideGraphicPath = text(cfg::SideGraphicPath);
    s.useTopGraphic = config.flagIs(cfg::UseTopGraphic, 'Y');
    s.useSideGraphic = config.flagIs(cfg::UseSideGraphic, 'Y');
    s.pageWidth = text(cfg::WebPageWidth);
    s.includeList = config.flagIs(cfg::IncludeList, 'Y');
    return s;
}

} // namespace web
