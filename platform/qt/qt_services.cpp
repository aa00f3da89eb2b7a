#include "platform/qt/qt_services.h"

#include "platform/qt/qt_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace qtui {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string &text) {
    // Desktop programs here expect LF line ends on the clipboard.
    QGuiApplication::clipboard()->setText(toQtLines(text));
}

namespace {

QString runXdgMime(const QStringList &args) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The program named by the Exec line of a .desktop entry, without its arguments.
QString execProgram(const QString &desktopFile) {
    QFile f(desktopFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith('[')) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !line.startsWith(QStringLiteral("Exec="))) continue;
        const QStringList words = QProcess::splitCommand(line.mid(5));
        for (const QString &w : words) {
            if (w == QStringLiteral("env") || w.contains('=')) continue; // env VAR=x program
            if (w.startsWith('%')) continue;
            return QFileInfo(w).isAbsolute() ? w : QStandardPaths::findExecutable(w);
        }
    }
    return {};
}

} // namespace

std::optional<std::string> QtShell::findExecutable(const std::string &file) {
    const QString path = toQt(file);
    const QString mime =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    const QString entry = runXdgMime({QStringLiteral("query"), QStringLiteral("default"), mime});
    if (entry.isEmpty()) return std::nullopt;
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    if (desktopFile.isEmpty()) return std::nullopt;
    const QString program = execProgram(desktopFile);
    if (program.isEmpty()) return std::nullopt;
    return fromQt(program);
}

bool QtShell::execute(const std::string &file, const std::string &params) {
    const QString target = toQt(file);
    const QFileInfo info(target);
    const bool program =
        (info.isFile() && info.isExecutable()) ||
        (!target.contains('/') && !QStandardPaths::findExecutable(target).isEmpty());
    if (program) return QProcess::startDetached(target, QProcess::splitCommand(toQt(params)));
    // A document or an address: open it with the program the desktop associates with it.
    if (!params.empty()) return false;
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
