// Text at the boundary between the application (Windows-1252 bytes, CR LF line ends)
// and Qt (Unicode).
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace qtui {

QString toQt(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string fromQt(const QString &s);

// A multi-line text as a text widget holds it (LF) and as the application holds it
// (CR LF).
QString toQtLines(std::string_view cp1252);
std::string fromQtLines(const QString &s);

// A path as Qt's file classes take it, and back: the file layer gives the file system's
// name of an application path and the application path of a name. A path that
// Windows-1252 cannot hold gives nothing.
QString toQtPath(std::string_view path);
std::optional<std::string> fromQtPath(const QString &path);

} // namespace qtui
