/*
 * Turns ISO 8601 durations into text such as "1 day 2 hr 30 min". After the P, each
 * number-and-designator pair is read. Years, weeks and months are added into days as 365, 7 and 30
 * days. Seconds are carried up into minutes, minutes into hours, and hours into days. Each part
 * above zero is printed. Any text that does not parse is returned trimmed.
 */
#include "recipe_import/durations.h"

#include "platform/text.h"

#include <cmath>

namespace recipe_import {

namespace {

std::string amount(double v, const char *unit) {
    std::string r = text::shortestDecimal(v);
    r += ' ';
    r += unit;
    return r;
}

} // namespace

std::string readableDuration(std::string_view given) {
    const std::string_view iso = text::trim(given);
    // A lone "P" is too short and is returned as given.
    if (iso.size() < 2 || (iso[0] != 'P' && iso[0] != 'p')) return std::string(iso);
    double days = 0, hours = 0, minutes = 0, seconds = 0;
    bool inTime = false, any = false;
    std::size_t i = 1;
    while (i < iso.size()) {
        const char c = iso[i];
        if (c == 'T' || c == 't') {
            inTime = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < iso.size() &&
               ((iso[i] >= '0' && iso[i] <= '9') || iso[i] == '.' || iso[i] == ','))
            ++i;
        // A designator with no digits before it, or digits with no designator after them, means
        // the text is not a duration.
        if (i == start || i == iso.size()) return std::string(iso);
        std::string number(iso.substr(start, i - start));
        for (char &d : number)
            if (d == ',') d = '.';
        const double v = text::val(number);
        // Or-ing 0x20 lowercases the designator letter. M means months before T and minutes after
        // it.
        switch (iso[i] | 0x20) {
        case 'y':
            days += v * 365;
            break;
        case 'w':
            days += v * 7;
            break;
        case 'd':
            days += v;
            break;
        case 'h':
            if (!inTime) return std::string(iso);
            hours += v;
            break;
        case 'm':
            if (inTime)
                minutes += v;
            else
                days += v * 30; // months
            break;
        case 's':
            if (!inTime) return std::string(iso);
            seconds += v;
            break;
        default:
            return std::string(iso);
        }
        any = true;
        ++i;
    }
    // "PT" alone reads no pair, so it is returned unchanged rather than as an empty duration.
    if (!any) return std::string(iso);
    // Pages often write "PT90M": whole hours are shown as hours.
    minutes += std::floor(seconds / 60);
    hours += std::floor(minutes / 60);
    minutes = std::fmod(minutes, 60);
    days += std::floor(hours / 24);
    hours = std::fmod(hours, 24);
    std::string r;
    auto add = [&](double v, const char *unit) {
        if (v <= 0) return;
        if (!r.empty()) r += ' ';
        r += amount(v, unit);
    };
    // "day" only for exactly one day; hours and minutes always use the short unit.
    add(days, days == 1 ? "day" : "days");
    add(hours, "hr");
    add(minutes, "min");
    return r;
}

} // namespace recipe_import
