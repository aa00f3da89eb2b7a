// Today's list as plain text for codes a phone's camera reads, split into parts that
// each fit one code.
#include "output/phone_list.h"
#include "output/list_walk.h"
#include "platform/text.h"

#include <cstdio>

namespace output {
namespace {

enum class Kind { Blank, Heading, Item };

struct Line {
    Kind kind;
    std::string text;    // Windows-1252
    std::size_t heading; // the index of its category's heading line; npos for none
};

constexpr std::size_t None = std::string::npos;

// The lines below the date, in the printed order.
std::vector<Line> bodyLines(const ListEntries &entries) {
    std::vector<Line> lines;
    lines.reserve(entries.size() + 16);
    std::size_t heading = None;
    detail::walkEntries(
        entries,
        [&](std::string_view category) {
            lines.push_back({Kind::Blank, {}, None});
            heading = lines.size();
            lines.push_back({Kind::Heading, std::string(category), heading});
        },
        [&](bool ticked, std::string_view item) {
            std::string text = ticked ? "* " : "  ";
            text += item;
            lines.push_back({Kind::Item, std::move(text), heading});
        });
    return lines;
}

std::size_t utf8Size(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 ? 1 : text::toUtf8(std::string_view(&c, 1)).size();
}

std::size_t utf8Size(std::string_view s) {
    std::size_t size = 0;
    for (char c : s)
        size += utf8Size(c);
    return size;
}

// The longest start of `s` whose UTF-8 form fits in `bytes`.
std::string cutToFit(std::string_view s, std::size_t bytes) {
    std::size_t used = 0, keep = 0;
    for (; keep < s.size(); ++keep) {
        const std::size_t next = utf8Size(s[keep]);
        if (used + next > bytes) break;
        used += next;
    }
    return std::string(s.substr(0, keep));
}

} // namespace

std::string phoneDate(const platform::Date &date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", date.month, date.day, date.year);
    return buffer;
}

std::string phoneListText(const ListEntries &entries, const ListHeader &header) {
    std::string text = listNameLine(header);
    text += '\n';
    text += phoneDate(header.date);
    for (const auto &line : bodyLines(entries)) {
        text += '\n';
        text += line.text;
    }
    return text;
}

std::vector<std::string> phoneCodeTexts(const ListEntries &entries, const ListHeader &header,
                                        std::size_t maxBytes) {
    std::string whole = phoneListText(entries, header);
    if (utf8Size(whole) <= maxBytes) return {std::move(whole)};

    const std::string name = listNameLine(header);
    const std::string date = phoneDate(header.date);
    // Room for the longest part line the head can get.
    const std::size_t headBytes = utf8Size(name) + utf8Size(" (9999 of 9999)\n") + date.size();
    const std::size_t budget = maxBytes > headBytes + 2 ? maxBytes - headBytes : 2;

    const auto lines = bodyLines(entries);
    std::vector<std::string> bodies;
    std::string body;
    std::size_t used = 0;
    auto add = [&](std::string_view text) {
        body += '\n';
        body += text;
        used += 1 + utf8Size(text);
    };
    // Whether the part so far holds only the heading of the line that follows: breaking
    // there would leave a part of one heading.
    bool onlyHeading = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &line = lines[i];
        std::size_t cost = 1 + utf8Size(line.text);
        // A heading stays with its first item.
        if (line.kind == Kind::Heading && i + 1 < lines.size() && lines[i + 1].kind == Kind::Item)
            cost += 1 + utf8Size(lines[i + 1].text);
        if (used > 0 && used + cost > budget && !onlyHeading) {
            // The empty line before the heading that moves on is not left behind.
            while (body.ends_with('\n'))
                body.pop_back();
            bodies.push_back(std::move(body));
            body.clear();
            used = 0;
        }
        if (used == 0) {
            // A part does not begin with an empty line, and one that begins inside a
            // category names it first.
            if (line.kind == Kind::Blank) continue;
            if (line.kind == Kind::Item && line.heading != None)
                add(cutToFit(lines[line.heading].text, budget / 2));
        }
        const std::size_t lineCost = 1 + utf8Size(line.text);
        if (used + lineCost > budget)
            add(cutToFit(line.text, budget > used + 1 ? budget - used - 1 : 0));
        else
            add(line.text);
        onlyHeading = line.kind == Kind::Heading;
    }
    if (used > 0) bodies.push_back(std::move(body));

    std::vector<std::string> parts;
    parts.reserve(bodies.size());
    const std::string of = " of " + std::to_string(bodies.size()) + ")\n";
    for (std::size_t k = 0; k < bodies.size(); ++k)
        parts.push_back(name + " (" + std::to_string(k + 1) + of + date + bodies[k]);
    return parts;
}

} // namespace output
