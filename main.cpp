// The `grocella` executable: the application in its real windows. Its data folder is
// the folder the executable lies in.
#include "app/main_screen.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grocella!"));

    qtui::QtPlatform qt;
    MainScreen screen(qt.platform,
                      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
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
