// What the application asks the help viewer to show, read from its command line.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace help {

struct HelpRequest {
    QString page;         // the help page file; empty when none was given
    QString anchor;       // the place on the page to show first, after a "#"
    QString linkTitle;    // caption of the maker's web site link
    QString linkAddress;  // its address; empty when none was given
    QSize size{550, 640}; // the window's width and height in pixels
};

// The arguments after the program name: "-", the page (with an optional "#anchor"), the
// link's caption, its address, "-", "-", the width, the height. Missing or unusable ones
// keep their defaults; "-" means "not given".
HelpRequest parseHelpArguments(const QStringList &args);

} // namespace help
