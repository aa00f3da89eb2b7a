/*
 * Splits one driver script line into words at spaces and tabs. A word that begins with a double
 * quote runs to the closing quote, with backslash escapes resolved and the word marked quoted. Any
 * other word runs to the next blank, and quotes inside it are kept as text. Malformed quotes and
 * escapes throw DriverError naming the line or the escape.
 */
#include "drive/script.h"

#include "platform/headless/transcript.h"
#include "platform/text.h"

namespace drive {

namespace {

// -1 marks a character that is not a hex digit, which the \x escape rejects.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::vector<Word> splitWords(const std::string &line) {
    std::vector<Word> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= n) break;
        Word w;
        if (line[i] == '"') {
            // A quoted word is marked even when it is empty, so "" still yields one word, with
            // empty text.
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                // The closing quote ends the word without needing a blank after it, so "ab"cd
                // gives the two words ab and cd.
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    w.text += c;
                    continue;
                }
                // A backslash as the line's last character leaves the word unclosed, so it is
                // reported as unterminated quoted text.
                if (i >= n) break;
                char e = line[i++];
                switch (e) {
                case '"':
                    w.text += '"';
                    break;
                case '\\':
                    w.text += '\\';
                    break;
                case 'r':
                    w.text += '\r';
                    break;
                case 'n':
                    w.text += '\n';
                    break;
                case 't':
                    w.text += '\t';
                    break;
                case 'x': {
                    // Both digits must be present and hex, each checked against the line's end
                    // before it is read; e.g. \x41 gives hi 4 and lo 1, so the byte is 65, and i
                    // then moves past both digits.
                    int hi = i < n ? hexValue(line[i]) : -1;
                    int lo = i + 1 < n ? hexValue(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0) throw headless::DriverError("bad \\x escape in: " + line);
                    // The byte is one of the application's Windows-1252 bytes, written
                    // into the script's UTF-8 as that byte's character, so every byte a
                    // transcript shows this way (the undefined ones too) comes back.
                    const char byte = static_cast<char>(hi * 16 + lo);
                    w.text += text::toUtf8(std::string_view(&byte, 1));
                    i += 2;
                    break;
                }
                default:
                    throw headless::DriverError(std::string("unknown escape \\") + e);
                }
            }
            if (!closed) throw headless::DriverError("unterminated quoted text in: " + line);
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t')
                w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

} // namespace drive
