// The `grocella` executable: the application in its real windows. A portable copy keeps
// its data in the folder the executable lies in; an installed copy in the user's own
// data folder, set up from the installation's shared folder first.
#include "app/main_screen.h"
#include "platform/data_location.h"
#include "platform/files.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/user_folder_setup.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grocella!"));

    qtui::QtPlatform qt;
    const auto where = data_location::forExecutable(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    if (where.installed()) {
        try {
            user_folder::prepare(where.sharedFolder, where.dataFolder);
        } catch (const files::FileError &e) {
            // Without its data folder the application has nowhere to keep anything.
            qt.platform.dialogs.message({std::to_string(e.number()) + "\r\n" + e.description(),
                                         "Grocella!", platform::Buttons::OK,
                                         platform::Icon::Exclamation, 1});
            return 1;
        }
    }
    MainScreen screen(qt.platform, where.dataFolder);
    qt.forms.add(screen.GC_QM_Splash,
                 [&] { return new qtui::SplashWindow(screen.GC_QM_Splash, screen.SplashLabel); });

    qtui::MainWindow window(screen);
    qt.dialogs.setParent(&window);
    qt.dialogs.setDefaultFolder(QCoreApplication::applicationDirPath());
    screen.Form_Load();
    if (screen.ended()) return 0;
    window.show();
    return app.exec();
}
