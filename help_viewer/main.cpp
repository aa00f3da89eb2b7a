// cdb: shows the application's help pages in a window of their own.
#include "help_viewer/help_request.h"
#include "help_viewer/help_window.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grocella! Help"));
    help::HelpWindow window(help::parseHelpArguments(QApplication::arguments().mid(1)));
    window.show();
    return QApplication::exec();
}
