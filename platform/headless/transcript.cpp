#include "platform/headless/transcript.h"

#include "platform/text.h"

#include <cstdio>

namespace headless {

std::string quote(std::string_view s) {
    std::string utf8 = text::toUtf8(s);
    std::string r = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\r': r += "\\r"; break;
        case '\n': r += "\\n"; break;
        case '\t': r += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                r += buf;
            } else {
                r += static_cast<char>(c);
            }
        }
    }
    r += '"';
    return r;
}

std::string toApp(std::string_view utf8) {
    auto r = text::fromUtf8(utf8);
    if (!r) throw DriverError("text cannot be held in Windows-1252: " + std::string(utf8));
    return *r;
}

} // namespace headless
