// Today's list as a page for a phone's browser: one file holding its style and its
// script, keeping the user's ticks in the browser's local storage.
#include "output/list_walk.h"
#include "output/phone_list.h"
#include "platform/text.h"

#include <cstdio>
#include <unordered_map>

namespace output {
namespace {

// For text put between the quotes of an attribute.
std::string attribute(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string isoDate(const platform::Date &date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

// Colours by custom properties, so the dark scheme changes them in one place; every item
// is a button at least 48 pixels high, the size a thumb hits.
constexpr const char *Style = R"(<style>
:root { color-scheme: light dark; --bg: #ffffff; --fg: #1a1a1a; --line: #c8c8c8;
  --tap: #f3f3f3; --done: #8a8a8a; }
@media (prefers-color-scheme: dark) {
  :root { --bg: #121212; --fg: #ececec; --line: #474747; --tap: #1f1f1f; --done: #8f8f8f; }
}
* { box-sizing: border-box; }
body { margin: 0; padding: 0 12px 32px; background: var(--bg); color: var(--fg);
  font: 18px/1.35 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; }
h1 { font-size: 1.4em; margin: 16px 0 0; }
.date { margin: 2px 0 8px; color: var(--done); }
h2 { font-size: 1.1em; margin: 22px 0 6px; padding-bottom: 4px;
  border-bottom: 1px solid var(--line); }
ul { list-style: none; margin: 0; padding: 0; }
button { font: inherit; color: inherit; cursor: pointer; }
.item { display: block; width: 100%; min-height: 52px; margin: 6px 0; padding: 12px 14px;
  text-align: left; background: var(--tap); border: 1px solid var(--line);
  border-radius: 10px; }
.item.ticked { text-decoration: line-through; color: var(--done); }
#clear { display: block; width: 100%; min-height: 52px; margin: 28px 0 0; background: none;
  border: 2px solid var(--line); border-radius: 10px; }
</style>
)";

// Ticks are kept as the list of ticked item keys under one key per list name and date;
// where the browser keeps no local storage the ticks last while the page is open.
constexpr const char *Script = R"(<script>
(function () {
  var body = document.body;
  var storeKey = 'grocella-phone-list:' + body.getAttribute('data-list') + ':' +
      body.getAttribute('data-date');
  var items = document.querySelectorAll('.item');
  function load() {
    try { return JSON.parse(localStorage.getItem(storeKey) || '[]'); } catch (e) { return []; }
  }
  function save() {
    var ticked = [];
    for (var i = 0; i < items.length; i++)
      if (items[i].classList.contains('ticked')) ticked.push(items[i].getAttribute('data-k'));
    try {
      if (ticked.length) localStorage.setItem(storeKey, JSON.stringify(ticked));
      else localStorage.removeItem(storeKey);
    } catch (e) {}
  }
  function show(item, on) {
    item.classList.toggle('ticked', on);
    item.setAttribute('aria-pressed', on ? 'true' : 'false');
  }
  var stored = load();
  for (var i = 0; i < items.length; i++) {
    show(items[i], stored.indexOf(items[i].getAttribute('data-k')) >= 0);
    items[i].addEventListener('click', function () {
      show(this, !this.classList.contains('ticked'));
      save();
    });
  }
  document.getElementById('clear').addEventListener('click', function () {
    for (var i = 0; i < items.length; i++) show(items[i], false);
    save();
  });
})();
</script>
)";

} // namespace

std::string phonePageHtml(const ListEntries &entries, const ListHeader &header) {
    const std::string name = text::toUtf8(listNameLine(header));
    std::string page;
    page.reserve(4096 + entries.size() * 120);
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
    page += name;
    page += "</title>\n";
    page += Style;
    page += "</head>\n<body data-list=\"" + attribute(name) + "\" data-date=\"" +
            isoDate(header.date) + "\">\n<h1>" + name + "</h1>\n<p class=\"date\">" +
            phoneDate(header.date) + "</p>\n<main>\n";

    // An item's key reads as its entry (category, degree sign, item), numbered when the
    // same item stands on the list more than once, so a tick stays with its item when the
    // page is made again.
    std::unordered_map<std::string, int> seen;
    std::string category;
    bool listOpen = false;
    auto openList = [&] {
        if (!listOpen) page += "<ul>\n";
        listOpen = true;
    };
    auto closeList = [&] {
        if (listOpen) page += "</ul>\n";
        listOpen = false;
    };
    detail::walkEntries(
        entries,
        [&](std::string_view c) {
            closeList();
            category = text::toUtf8(c);
            page += "<h2>" + category + "</h2>\n";
        },
        [&](bool ticked, std::string_view item) {
            openList();
            const std::string text = text::toUtf8(item);
            std::string key = category + "\xC2\xB0 " + text;
            const int occurrence = ++seen[key];
            if (occurrence > 1) key += " #" + std::to_string(occurrence);
            page += "<li><button type=\"button\" class=\"item\" aria-pressed=\"false\" data-k=\"" +
                    attribute(key) + "\">";
            if (ticked) page += "* ";
            page += text;
            page += "</button></li>\n";
        });
    closeList();
    page += "</main>\n<button type=\"button\" id=\"clear\">Clear ticks</button>\n";
    page += Script;
    page += "</body>\n</html>\n";
    return page;
}

} // namespace output
