/*
 * Converts through UTF-8 on both sides: text::toUtf8 and text::fromUtf8 turn Windows-1252 bytes to
 * and from QString. The line variants add the CR LF handling, and the path variants go through the
 * file layer's file-system names.
 */
#include "platform/qt/qt_text.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QFile>
#include <QList>

namespace qtui {

QString toQt(std::string_view cp1252) {
    const std::string utf8 = text::toUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString &s) {
    const QByteArray utf8 = s.toUtf8();
    // The fast path: the whole string converts at once.
    if (auto whole = text::fromUtf8(std::string_view(utf8.constData(), utf8.size()))) return *whole;
    // Some character has no Windows-1252 byte: convert character by character.
    std::string r;
    r.reserve(static_cast<std::size_t>(s.size()));
    // Code points rather than UTF-16 units, so a character outside the basic plane gives one '?'
    // and not two.
    for (char32_t cp : s.toUcs4()) {
        const QByteArray one = QString::fromUcs4(&cp, 1).toUtf8();
        auto b = text::fromUtf8(std::string_view(one.constData(), one.size()));
        r += b ? *b : std::string("?");
    }
    return r;
}

QString toQtLines(std::string_view cp1252) {
    QString s = toQt(cp1252);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string fromQtLines(const QString &s) {
    QString t = s;
    // CR LF is reduced first so it doesn't become CR CR LF: "a\r\nb\n" goes to "a\nb\n" and then
    // to "a\r\nb\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return fromQt(t);
}

QString toQtPath(std::string_view path) {
    return QFile::decodeName(QByteArray::fromStdString(files::toFileSystem(path)));
}

std::optional<std::string> fromQtPath(const QString &path) {
    return files::fromFileSystem(QFile::encodeName(path).toStdString());
}

} // namespace qtui
