// Everything the application needs from the machine around it, passed in at start.
#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/downloader.h"
#include "platform/file_watch.h"
#include "platform/printer.h"
#include "platform/shell.h"

namespace platform {

struct Platform {
    Dialogs &dialogs;
    Forms &forms;
    Printer &printer;
    Clipboard &clipboard;
    Shell &shell;
    Clock &clock;
    Downloader &downloader;
    // Notices of changes on disk and work done after a pause; without them the
    // application saves today's list only when it ends or switches lists.
    FileWatch *fileWatch = nullptr;
    Deferred *deferred = nullptr;
};

} // namespace platform
