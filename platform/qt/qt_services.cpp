#include "platform/qt/qt_services.h"

#include "platform/qt/qt_text.h"
#include "platform/shell_arguments.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <gio/gio.h>

namespace qtui {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string &text) {
    // Desktop programs here expect LF line ends on the clipboard.
    QGuiApplication::clipboard()->setText(toQtLines(text));
}

namespace {

// The content type the desktop's association is looked up by: web pages by their
// extension (whatever its case), anything else as the desktop guesses it from the name.
std::string contentTypeFor(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("htm") || suffix == QStringLiteral("html")) return "text/html";
    gboolean uncertain = FALSE;
    gchar *type = g_content_type_guess(QFile::encodeName(path).constData(), nullptr, 0, &uncertain);
    std::string result = type ? type : "";
    g_free(type);
    return result;
}

// The program of a desktop entry's command line, unquoted: GIO's own executable name
// is the command line up to its first blank, which cuts a quoted path that holds one.
std::string programOf(GAppInfo *app) {
    std::string program;
    if (const char *commandLine = g_app_info_get_commandline(app)) {
        gchar **argv = nullptr;
        if (g_shell_parse_argv(commandLine, nullptr, &argv, nullptr) && argv && argv[0])
            program = argv[0];
        g_strfreev(argv);
    }
    if (program.empty())
        if (const char *exe = g_app_info_get_executable(app)) program = exe;
    return program;
}

// The full path of the program the desktop opens this content type with.
std::optional<QString> defaultProgramFor(const std::string &contentType) {
    if (contentType.empty()) return std::nullopt;
    GAppInfo *app = g_app_info_get_default_for_type(contentType.c_str(), FALSE);
    if (!app) return std::nullopt;
    std::optional<QString> program;
    if (const std::string exe = programOf(app); !exe.empty()) {
        gchar *full = g_find_program_in_path(exe.c_str());
        if (full) program = QFile::decodeName(full);
        g_free(full);
    }
    g_object_unref(app);
    return program;
}

} // namespace

std::optional<std::string> QtShell::findExecutable(const std::string &file) {
    const std::optional<QString> program = defaultProgramFor(contentTypeFor(toQtPath(file)));
    if (!program) return std::nullopt;
    return fromQtPath(*program);
}

bool QtShell::execute(const std::string &file, const std::string &params) {
    // The help viewer's name arrives with a trailing blank.
    const QString target = toQtPath(file).trimmed();
    if (target.isEmpty()) return false;
    QStringList args;
    for (const std::string &arg : platform::splitLaunchParameters(params))
        args << toQtPath(arg); // the same as its text unless it is a path in the data folder
    const QFileInfo info(target);
    const bool program =
        (info.isFile() && info.isExecutable()) ||
        (!target.contains('/') && !QStandardPaths::findExecutable(target).isEmpty());
    // Started directly, no shell in between, so no argument is ever interpreted.
    if (program) return QProcess::startDetached(target, args);
    // A document or an address: open it with the program the desktop associates with it.
    if (!args.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile));
}

platform::Date QtClock::today() {
    const QDate d = QDate::currentDate();
    return {d.month(), d.day(), d.year()};
}

double QtClock::elapsedSeconds() {
    return static_cast<double>(timer_.nsecsElapsed()) / 1e9;
}

void QtClock::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(10);
}

} // namespace qtui
