/*
 * Turns application text into transcript text and script text into application text. `quote`
 * writes each Windows-1252 byte either as an escape or as its UTF-8 form. `toApp` converts UTF-8
 * to Windows-1252 through `text::fromUtf8` and throws DriverError when the conversion gives no
 * result.
 */
#include "platform/headless/transcript.h"

#include "platform/text.h"

#include <cstdio>

namespace headless {

namespace {

// The five bytes Windows-1252 leaves undefined would become invisible control
// characters in UTF-8, so they are escaped like the other control bytes.
bool undefinedInCp1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

std::string quote(std::string_view s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\t':
            r += "\\t";
            break;
        default:
            // Control bytes, DEL and the undefined bytes appear as two hex digits: byte 0x01 gives
            // "\x01", and 0x9D gives "\x9D".
            if (c < 0x20 || c == 0x7F || undefinedInCp1252(c)) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                r += buf;
            } else {
                const char byte = static_cast<char>(c);
                // Each byte is converted on its own, since in Windows-1252 every byte is one
                // character: 0xE9 gives "é".
                r += text::toUtf8(std::string_view(&byte, 1));
            }
        }
    }
    r += '"';
    return r;
}

std::string toApp(std::string_view utf8) {
    auto r = text::fromUtf8(utf8);
    // The message shows the script text as given, in UTF-8.
    if (!r) throw DriverError("text cannot be held in Windows-1252: " + std::string(utf8));
    return *r;
}

} // namespace headless
