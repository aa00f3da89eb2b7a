/*
 * Brings page text to the application's plain text. Page bytes become UTF-8 through pageAsUtf8.
 * Text from data or attributes goes through textLines, which splits plain text at line breaks or,
 * when it holds '<' or '&', parses it with Gumbo so that tags and character references resolve.
 * Element text comes from nodeLines. Both paths use LineCollector to collapse white space and
 * break lines at block elements, and each line is then converted by toWindows1252, which spells
 * out characters that code page lacks.
 */
#include "recipe_import/page_text.h"

#include "platform/text.h"

#include <gumbo.h>

#include <cstring>

namespace recipe_import {

namespace {

// The length of the UTF-8 sequence that starts with `lead`, 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    // Continuation bytes (0x80 to 0xBF), 0xC0 and 0xC1 (overlong two-byte forms) and 0xF5 and
    // above (beyond U+10FFFF) all give 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Only the marker bits are masked off; continuation bytes are not checked here. For example, C3 A9
// gives (0x03 << 6) | 0x29 = 0xE9.
char32_t decodeAt(std::string_view s, std::size_t at, int length) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    switch (length) {
    case 1:
        return b(0);
    case 2:
        return (char32_t(b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
        return (char32_t(b(0) & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) |
               (char32_t(b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

// Characters pages use that Windows-1252 lacks, written the way a cook would type them.
const char *spelledOut(char32_t c) {
    // An empty string drops zero-width characters and the soft hyphen. Null means the character is
    // left to text::fromUtf8.
    switch (c) {
    case 0x2150:
        return "1/7";
    case 0x2151:
        return "1/9";
    case 0x2152:
        return "1/10";
    case 0x2153:
        return "1/3";
    case 0x2154:
        return "2/3";
    case 0x2155:
        return "1/5";
    case 0x2156:
        return "2/5";
    case 0x2157:
        return "3/5";
    case 0x2158:
        return "4/5";
    case 0x2159:
        return "1/6";
    case 0x215A:
        return "5/6";
    case 0x215B:
        return "1/8";
    case 0x215C:
        return "3/8";
    case 0x215D:
        return "5/8";
    case 0x215E:
        return "7/8";
    case 0x2044:
        return "/";
    case 0x2212:
        return "-";
    case 0x2010:
    case 0x2011:
    case 0x2012:
        return "-";
    case 0x00A0:
    case 0x2002:
    case 0x2003:
    case 0x2007:
    case 0x2009:
    case 0x200A:
    case 0x202F:
        return " ";
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case 0xFEFF:
    case 0x00AD:
        return "";
    default:
        return nullptr;
    }
}

// <br> and <hr> are listed so that they break lines even though they hold no text.
bool isBlock(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_HR:
        return true;
    default:
        return false;
    }
}

// Collects text into lines, white space collapsed.
struct LineCollector {
    // The vector always holds at least one line while collecting, and back() is the line being
    // filled.
    std::vector<std::string> lines{std::string()};
    // A pending space is written only before the next visible character and only on a non-empty
    // line, so leading and trailing spaces vanish. For example, "  a \n b " gives "a b".
    bool pendingSpace = false;

    // No new line is started while the current one is empty, so nested or adjacent blocks never
    // produce blank lines.
    void breakLine() {
        if (!lines.back().empty()) lines.emplace_back();
        pendingSpace = false;
    }
    void addText(const char *t) {
        for (const char *p = t; *p; ++p) {
            const char c = *p;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
                pendingSpace = true;
                continue;
            }
            if (pendingSpace && !lines.back().empty()) lines.back() += ' ';
            pendingSpace = false;
            lines.back() += c;
        }
    }
    // Iterative, so a page nested thousands of elements deep cannot exhaust the stack.
    void walk(const GumboNode *root) {
        struct Frame {
            const GumboNode *node;
            // The index of the next child to visit. A frame stays on the stack until all its
            // children are done, so a block's closing break runs after them.
            unsigned next;
        };
        std::vector<Frame> stack{{root, 0}};
        while (!stack.empty()) {
            // f is not used after the push_back below, which may reallocate the stack.
            Frame &f = stack.back();
            const GumboNode *n = f.node;
            if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE ||
                n->type == GUMBO_NODE_CDATA) {
                addText(n->v.text.text);
                stack.pop_back();
                continue;
            }
            if (n->type != GUMBO_NODE_ELEMENT && n->type != GUMBO_NODE_DOCUMENT &&
                n->type != GUMBO_NODE_TEMPLATE) {
                stack.pop_back();
                continue;
            }
            const bool element = n->type != GUMBO_NODE_DOCUMENT;
            // The head is skipped whole, so the title and meta text never reach the lines.
            if (element &&
                (n->v.element.tag == GUMBO_TAG_SCRIPT || n->v.element.tag == GUMBO_TAG_STYLE ||
                 n->v.element.tag == GUMBO_TAG_HEAD)) {
                stack.pop_back();
                continue;
            }
            const GumboVector &children = element ? n->v.element.children : n->v.document.children;
            // next is 0 only on the first visit, so the opening break runs once per block.
            if (f.next == 0 && element && isBlock(n->v.element.tag)) breakLine();
            if (f.next < children.length) {
                const auto *child = static_cast<const GumboNode *>(children.data[f.next++]);
                stack.push_back({child, 0});
                continue;
            }
            if (element && isBlock(n->v.element.tag)) breakLine();
            stack.pop_back();
        }
        // Drops the trailing empty line; the result is empty when no text was shown.
        if (lines.back().empty()) lines.pop_back();
    }
};

} // namespace

// Rejects bad leads, truncated sequences, bad continuations, overlong three- and four-byte forms,
// code points above U+10FFFF and surrogates. For example, E0 80 80 decodes to 0, below 0x800, so
// it is rejected.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int n = sequenceLength(lead);
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        const char32_t c = decodeAt(s, i, n);
        if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

std::string pageAsUtf8(std::string_view bytes) {
    // The byte-order mark is removed before the check, so it never reaches the output.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return isUtf8(bytes) ? std::string(bytes) : text::toUtf8(bytes);
}

std::string toWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            out += s[i++];
            continue;
        }
        int n = sequenceLength(lead);
        // An invalid lead or a truncated tail gives one '?' for that byte, and reading resumes at
        // the next byte.
        if (n == 0 || i + n > s.size()) {
            out += '?';
            ++i;
            continue;
        }
        const char32_t c = decodeAt(s, i, n);
        if (const char *spelled = spelledOut(c)) {
            // "1⅓" reads as "1 1/3".
            if (*spelled >= '0' && *spelled <= '9' && !out.empty() && out.back() >= '0' &&
                out.back() <= '9')
                out += ' ';
            out += spelled;
        } else if (auto one = text::fromUtf8(s.substr(i, n))) {
            out += *one;
        } else {
            out += '?';
        }
        i += n;
    }
    return out;
}

std::vector<std::string> nodeLines(const GumboNode *node) {
    LineCollector collector;
    collector.walk(node);
    return collector.lines;
}

std::vector<std::string> textLines(std::string_view utf8) {
    std::vector<std::string> lines;
    // With no '<' or '&', no tag or character reference can be present.
    if (utf8.find_first_of("<&") == std::string_view::npos) {
        // No markup: only white space to tidy, without a parser's cost.
        LineCollector collector;
        std::size_t start = 0;
        // Each input line fills one collector line. Blank input lines collapse, because breakLine
        // adds nothing to an empty line.
        while (start <= utf8.size()) {
            const auto end = utf8.find('\n', start);
            const auto line = utf8.substr(start, end == std::string_view::npos ? end : end - start);
            collector.addText(std::string(line).c_str());
            collector.breakLine();
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        if (collector.lines.back().empty()) collector.lines.pop_back();
        lines = std::move(collector.lines);
    } else {
        // Line breaks of the text itself still separate lines.
        std::string html(utf8);
        // Each '\n' becomes "<br>", and stepping by 4 skips the tag just inserted. For example,
        // "a\nb" becomes "a<br>b".
        for (std::size_t at = 0; (at = html.find('\n', at)) != std::string::npos; at += 4)
            html.replace(at, 1, "<br>");
        GumboOutput *out =
            gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
        lines = nodeLines(out->root);
        gumbo_destroy_output(&kGumboDefaultOptions, out);
    }
    std::vector<std::string> result;
    for (auto &l : lines) {
        // Lines that are blank after trimming are dropped, on both paths.
        std::string converted = toWindows1252(l);
        std::string trimmed(text::trim(converted));
        if (!trimmed.empty()) result.push_back(std::move(trimmed));
    }
    return result;
}

// For example, the lines "Bake" and "20 min" give "Bake 20 min". Text with no visible lines gives
// an empty string.
std::string plainText(std::string_view utf8) {
    std::string joined;
    for (const auto &line : textLines(utf8)) {
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

} // namespace recipe_import
