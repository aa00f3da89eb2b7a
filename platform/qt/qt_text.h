// Text at the boundary between the application (Windows-1252 bytes, CR LF line ends)
// and Qt (Unicode).
#pragma once

#include <QString>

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

} // namespace qtui
