// The `grocella` executable: the application in its real windows. A portable copy keeps
// its data in the folder the executable lies in; an installed copy in the user's own
// data folder, set up from the installation's shared folder first.
#include "gui/application.h"
#include "platform/data_location.h"
#include "platform/files.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/user_folder_setup.h"

#include <QFile>

#include <iostream>

int main(int argc, char *argv[]) {
    qtui::GuardedApplication qapp(argc, argv);
    qtui::GuardedApplication::setApplicationName(QStringLiteral("Grocella!"));

    const auto where = data_location::forExecutable(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    if (where.installed()) {
        try {
            user_folder::prepare(where.sharedFolder, where.dataFolder);
        } catch (const files::FileError &e) {
            // Without its data folder the application has nowhere to keep anything.
            qtui::QtDialogs dialogs;
            dialogs.message({std::to_string(e.number()) + "\r\n" + e.description(), "Grocella!",
                             platform::Buttons::OK, platform::Icon::Exclamation, 1});
            return 1;
        }
    }
    // Large catalogue files are saved on the file layer's writer thread; the program
    // waits for those writes before it ends.
    files::setWritingInBackground(true);
    struct WaitForWrites {
        ~WaitForWrites() {
            files::waitForWrites();
            for (const auto &f : files::takeFailedWrites())
                std::cerr << "grocella: Error " << f.error.number() << ": " << f.error.description()
                          << std::endl;
        }
    } waitForWrites;
    gui::Application app(files::holdFolder(where.dataFolder));
    qapp.setReporter(&app.qt().dialogs);
    app.qt().dialogs.setDefaultFolder(QCoreApplication::applicationDirPath());
    app.start();
    if (app.screen().ended()) return 0;
    return qapp.exec();
}
