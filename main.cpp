// The `grocella` executable: the application in its real windows. Its data folder is
// the folder the executable lies in.
#include "gui/application.h"
#include "platform/qt/guarded_application.h"

#include <QFile>

int main(int argc, char *argv[]) {
    qtui::GuardedApplication qapp(argc, argv);
    qtui::GuardedApplication::setApplicationName(QStringLiteral("Grocella!"));

    gui::Application app(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    qapp.setReporter(&app.qt().dialogs);
    app.start();
    if (app.screen().ended()) return 0;
    return qapp.exec();
}
