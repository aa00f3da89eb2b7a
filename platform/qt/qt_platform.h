// Every platform service of a real desktop session, as the application takes them.
#pragma once

#include "platform/platform.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_downloader.h"
#include "platform/qt/qt_file_watch.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"

namespace qtui {

struct QtPlatform {
    QtDialogs dialogs;
    QtForms forms;
    QtPrinter printer;
    QtClipboard clipboard;
    QtShell shell;
    QtClock clock;
    QtDownloader downloader;
    QtFileWatch fileWatch;
    QtDeferred deferred;
    platform::Platform platform{dialogs, forms,      printer,    clipboard, shell,
                                clock,   downloader, &fileWatch, &deferred};
};

} // namespace qtui
