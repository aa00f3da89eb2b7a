/*
 * Runs a test script line by line against a headless MainScreen. Each non-comment line is split
 * into words and dispatched by its first word to a handler. The handler checks the word count and
 * the target control's visibility or enabled state, then raises the UI event a person's action
 * would. Commands other than show and the environment commands need a started application that has
 * not ended, and handlers that can end it record that in ended_. After each command, background
 * writes are awaited and failed ones reported, so every command's output is complete before the
 * next runs. The first error ends the run with exit code 1.
 */
#include "drive/driver.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace drive {

using headless::DriverError;

namespace {

// Rejoins the words' text from index from with single spaces, so any quoting is lost. It is used
// only to echo an unrecognised answer.
std::string joinFrom(const std::vector<Word> &w, std::size_t from) {
    std::string r;
    for (std::size_t i = from; i < w.size(); ++i)
        r += (i > from ? " " : "") + w[i].text;
    return r;
}

// The count includes the command word itself, so "menu File" needs exactly 2.
void need(const std::vector<Word> &w, std::size_t count, const char *usage) {
    if (w.size() != count) throw DriverError(std::string("usage: ") + usage);
}

// Commands allowed before start and after the application has ended.
const std::set<std::string> environmentCommands = {"answer", "printer", "browser", "launch",
                                                   "date"};

} // namespace

Driver::Driver(std::string appDir, std::ostream &out)
    : appDir_(std::move(appDir)), out_(out), platform_(out, appDir_) {}

int Driver::run(std::istream &script) {
    std::string line;
    try {
        while (std::getline(script, line)) {
            // Dropping a trailing CR lets scripts with CRLF line ends split exactly as LF ones do.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A comment is skipped before it is split, so its text may hold a lone quote.
            const auto first = line.find_first_not_of(" \t");
            if (first != std::string::npos && line[first] == '#') continue;
            auto words = splitWords(line);
            if (words.empty()) continue;
            execute(words);
            // Saves written in the background are done before the next command, so the
            // transcript and the files are those of saves done at once.
            files::waitForWrites();
            // Reported only while the application runs, and only after waitForWrites, so a
            // background save this command started that failed shows up under this command.
            if (app_ && !app_->ended()) app_->reportFailedWrites();
            out_.flush();
        }
        // Every queued answer must be consumed by a dialog: an "answer yes" that no dialog took
        // fails the run here.
        if (platform_.dialogs.pending() != 0)
            throw DriverError(std::to_string(platform_.dialogs.pending()) +
                              " answer(s) left over at the end of the script");
    } catch (const std::exception &e) {
        out_ << "driver error: " << e.what() << "\n";
        out_.flush();
        std::cerr << "driver error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

MainScreen &Driver::app() {
    if (!app_) throw DriverError("the application has not been started");
    return *app_;
}

// Both flags are checked, because a handler records ended_ after a command and the application can
// also report itself ended.
void Driver::needRunning(const std::string &command) {
    app();
    if (ended_ || app_->ended()) throw DriverError(command + ": the application has ended");
}

void Driver::execute(const Words &w) {
    const std::string &cmd = w[0].text;
    // show is dispatched before any check, so it works before start and after the application has
    // ended.
    if (cmd == "show") return show(w);
    // Environment commands only configure the fake platform or queue answers, so they are allowed
    // at any time, including before start to prepare the first dialogs.
    if (environmentCommands.count(cmd)) {
        if (cmd == "answer") return answer(w);
        return environment(w);
    }
    if (cmd == "start") {
        need(w, 1, "start");
        return start();
    }
    // Everything below this point requires a started application that has not ended.
    needRunning(cmd);
    if (cmd == "close") return close(w);
    if (cmd == "menu") return menu(w);
    if (cmd == "toolbar") return toolbar(w);
    if (cmd == "button") return button(w);
    if (cmd == "click") return click(w, false);
    if (cmd == "dblclick") return click(w, true);
    if (cmd == "rightclick") return rightClick(w);
    if (cmd == "key") return key(w, true, true);
    if (cmd == "keydown") return key(w, true, false);
    if (cmd == "keypress") return key(w, false, true);
    if (cmd == "tick") return tick(w);
    if (cmd == "resize") return resize(w);
    if (cmd == "move") return move(w);
    if (cmd == "type") return type(w);
    if (cmd == "hover") return hover(w);
    if (cmd == "drop") return drop(w);
    if (cmd == "wait") return wait(w);
    if (cmd == "disk") return disk(w);
    throw DriverError("unknown command: " + cmd);
}

void Driver::start() {
    // Only one start per script, and Load is the first event the main window gets.
    if (app_) throw DriverError("start: the application has already been started");
    app_ = std::make_unique<MainScreen>(platform_.platform, appDir_);
    app_->form.raise(ui::Event::Load);
}

void Driver::close(const Words &w) {
    if (w.size() == 2) {
        const auto &name = w[1].text;
        ui::Window *win = window(name);
        if (!win) throw DriverError("close: no window " + name);
        // Naming the main window is treated as a plain "close", which asks the application to
        // close and may end it.
        if (win == app_.get()) return close(Words{w[0]});
        const auto &open = platform_.dialogs.openWindows();
        if (std::find(open.begin(), open.end(), win) == open.end())
            throw DriverError("close: " + name + " is not open");
        // requestClose can refuse, and then the window stays open and registered.
        if (win->requestClose()) platform_.dialogs.close(*win);
        return;
    }
    need(w, 1, "close | close ConfigForm");
    app().requestClose();
    ended_ = app().ended();
}

void Driver::menu(const Words &w) {
    need(w, 2, "menu NAME");
    const auto &name = w[1].text;
    // The open modal window's menu first, then the main window's.
    ui::MenuBar *bar = nullptr;
    ui::MenuItem *item = nullptr;
    // The modal window's menu is searched first, so when both menus hold the same name the modal's
    // item is chosen.
    if (auto *modal = platform_.dialogs.modal()) {
        bar = &modal->menu;
        item = bar->find(name);
    }
    if (!item) {
        bar = &app().menu;
        item = bar->find(name);
    }
    if (!item) {
        // An item of a window that is not open cannot be chosen.
        for (auto *w : app().windows())
            if (w->menu.find(name))
                throw DriverError("menu: " + name + " belongs to " + w->name() +
                                  ", which is not open");
    }
    if (!item || item->separator) throw DriverError("menu: no menu item " + name);
    if (!item->visible) throw DriverError("menu: " + name + " is hidden");
    if (!item->enabled) throw DriverError("menu: " + name + " is disabled");
    // Without a NAME_Click handler, an item with children is a menu title and opening it is a
    // no-op; a leaf item without a handler is an error.
    if (!bar->window()->hasHandler(name + "_Click")) {
        if (!item->children.empty()) return; // opening a menu title does nothing
        throw DriverError("not yet supported: menu " + name);
    }
    bar->choose(name);
    ended_ = app().ended();
}

void Driver::toolbar(const Words &w) {
    need(w, 2, "toolbar KEY");
    auto &bar = app().Toolbar1;
    if (!bar.visible()) throw DriverError("toolbar: the toolbar is hidden");
    auto *b = bar.find(w[1].text);
    if (!b) throw DriverError("toolbar: no button " + w[1].text);
    if (!b->enabled) throw DriverError("toolbar: " + w[1].text + " is unavailable");
    // raise returns false when no handler is attached, and that case is reported as unsupported.
    if (!bar.raise(ui::Event::ButtonClick, ui::EventArgs{0, w[1].text, true}))
        throw DriverError("not yet supported: toolbar " + w[1].text);
    ended_ = app().ended();
}

void Driver::button(const Words &w) {
    need(w, 2, "button NAME");
    const auto &name = w[1].text;
    auto *c = findControl(name);
    // The style window's buttons come with that window.
    if (!c) throw DriverError("not yet supported: button " + name);
    if (!shown(*c)) throw DriverError("button: " + name + " is hidden");
    // A check box is toggled before Click is raised, so its handler sees the new state as it would
    // after a real click.
    if (auto *check = dynamic_cast<ui::CheckBox *>(c)) {
        check->setChecked(!check->checked());
        check->raise(ui::Event::Click);
        return;
    }
    if (!c->handles(ui::Event::Click)) throw DriverError("not yet supported: button " + name);
    c->raise(ui::Event::Click);
    ended_ = app().ended();
}

ui::ListBox &Driver::list(const std::string &name) {
    auto *l = dynamic_cast<ui::ListBox *>(findControl(name));
    if (!l) throw DriverError("no list " + name);
    return *l;
}

int Driver::number(const Word &w) {
    try {
        std::size_t used = 0;
        // The used check rejects trailing text such as "12x". Both stoi failures, invalid_argument
        // and out_of_range, derive from logic_error and become one DriverError. A leading "-" is
        // accepted.
        int v = std::stoi(w.text, &used);
        if (used != w.text.size()) throw std::invalid_argument(w.text);
        return v;
    } catch (const std::logic_error &) {
        throw DriverError("not a number: " + w.text);
    }
}

int Driver::entryIndex(const ui::ListBox &l, const Word &ref) {
    // An unquoted "#2" means the entry at index 2, counted from 0 and checked against the count. A
    // quoted "#2" is matched as text.
    if (!ref.quoted && ref.text.starts_with('#')) {
        int i = number(Word{ref.text.substr(1), false});
        if (i < 0 || i >= l.count()) throw DriverError(l.name() + " has no entry " + ref.text);
        return i;
    }
    // The text is converted to the application's encoding and trimmed, then compared with each
    // entry trimmed. The first match wins.
    const std::string given = headless::toApp(ref.text);
    const auto wanted = text::trim(given);
    for (int i = 0; i < l.count(); ++i)
        if (text::trim(l.text(i)) == wanted) return i;
    throw DriverError(l.name() + " has no entry " + headless::quote(std::string(wanted)));
}

void Driver::click(const Words &w, bool doubleClick) {
    // With one argument, click is a button click; dblclick always needs a list and an entry.
    if (!doubleClick && w.size() == 2) return clickButton(w[1].text);
    need(w, 3, doubleClick ? "dblclick LIST REF" : "click LIST REF | click BUTTON");
    auto &l = list(w[1].text);
    if (!shown(l)) throw DriverError(l.name() + " is hidden");
    // The selection is set first, then Click is raised, and for a double click DblClick follows
    // Click.
    l.setListIndex(entryIndex(l, w[2]));
    l.raise(ui::Event::Click);
    if (doubleClick) l.raise(ui::Event::DblClick);
}

// A button of a window the main window opens, clicked as a person clicks it: a hidden or
// disabled one cannot be.
void Driver::clickButton(const std::string &name) {
    auto *b = dynamic_cast<ui::Button *>(findControl(name));
    // Check boxes are rejected here and are driven through the button command instead.
    if (!b || dynamic_cast<ui::CheckBox *>(b)) throw DriverError("no button " + name);
    if (!shown(*b)) throw DriverError("click: " + name + " is hidden");
    if (!b->enabled()) throw DriverError("click: " + name + " is disabled");
    if (!b->handles(ui::Event::Click)) throw DriverError("not yet supported: click " + name);
    b->raise(ui::Event::Click);
    ended_ = app().ended();
}

void Driver::rightClick(const Words &w) {
    need(w, 2, "rightclick LIST");
    auto &l = list(w[1].text);
    if (!shown(l)) throw DriverError(l.name() + " is hidden");
    // Only MouseDown is raised, with the argument 2; no Click follows and the selection is not
    // changed.
    l.raise(ui::Event::MouseDown, 2);
}

void Driver::key(const Words &w, bool down, bool press) {
    need(w, 3, "key|keydown|keypress LIST|TEXTBOX CODE");
    // A list box, or a text box that takes keys (the find box's field).
    auto *c = findControl(w[1].text);
    if (!dynamic_cast<ui::ListBox *>(c) && !dynamic_cast<ui::TextBox *>(c))
        throw DriverError("no list or text box " + w[1].text);
    if (!shown(*c)) throw DriverError(c->name() + " is hidden");
    int code = number(w[2]);
    if (down) c->raise(ui::Event::KeyDown, code);
    // Of the keys a list takes, Enter is the one that also types a character.
    if (press && (!down || code == 13)) c->raise(ui::Event::KeyPress, code);
}

void Driver::tick(const Words &w) {
    need(w, 3, "tick REF on|off");
    if (w[2].text != "on" && w[2].text != "off") throw DriverError("usage: tick REF on|off");
    // Ticks always target TmpList and go through tickByUser.
    auto &l = app().TmpList;
    l.tickByUser(entryIndex(l, w[1]), w[2].text == "on");
}

void Driver::resize(const Words &w) {
    need(w, 3, "resize WIDTH HEIGHT");
    auto &f = app().form;
    f.setWidth(number(w[1]));
    f.setHeight(number(w[2]));
    // Both sizes are set before a single Resize event.
    f.raise(ui::Event::Resize);
}

void Driver::move(const Words &w) {
    need(w, 3, "move LEFT TOP");
    // Moving raises no event.
    app().form.setLeft(number(w[1]));
    app().form.setTop(number(w[2]));
}

void Driver::type(const Words &w) {
    need(w, 3, "type NAME \"text\"");
    auto *box = dynamic_cast<ui::TextBox *>(findControl(w[1].text));
    if (!box) throw DriverError("no text box " + w[1].text);
    if (!shown(*box)) throw DriverError(w[1].text + " is hidden");
    if (!box->enabled()) throw DriverError(w[1].text + " is unavailable");
    std::string t = headless::toApp(w[2].text);
    // The text is cut to maxLength as a text box would cut it, with 0 meaning no limit: "abcdef"
    // at 4 becomes "abcd". Change is raised once for the whole text.
    if (box->maxLength > 0 && t.size() > box->maxLength) t.resize(box->maxLength);
    box->setText(std::move(t));
    box->raise(ui::Event::Change);
}

void Driver::hover(const Words &w) {
    need(w, 2, "hover NAME");
    // Hover raises MouseMove on the named control without checking whether it is shown.
    control(w[1].text).raise(ui::Event::MouseMove);
}

void Driver::drop(const Words &w) {
    need(w, 2, "drop \"path or address\"");
    const std::string what = headless::toApp(w[1].text);
    // A relative path is one in APPDIR, as the file dialogs' answers are.
    const bool relative = !what.starts_with('/') && what.find("://") == std::string::npos;
    if (!app().dropped(relative ? app().g.DataPath + what : what))
        throw DriverError("drop: the window does not take " + w[1].text);
}

void Driver::answer(const Words &w) {
    using Kind = headless::ScriptedAnswer::Kind;
    if (w.size() < 2)
        throw DriverError("usage: answer yes|no|cancel|ok|input|file|colour|font ...");
    const auto &kind = w[1].text;
    headless::ScriptedAnswer a;
    a.kind = Kind::Button;
    // A bare "answer cancel" is a button answer. "cancel" followed by more words matches no branch
    // and is reported as unknown.
    if (kind == "yes" || kind == "no" || kind == "ok" || (kind == "cancel" && w.size() == 2)) {
        need(w, 2, "answer yes|no|cancel|ok");
        a.button = kind == "yes"  ? platform::Answer::Yes
                   : kind == "no" ? platform::Answer::No
                   : kind == "ok" ? platform::Answer::Ok
                                  : platform::Answer::Cancel;
    } else if (kind == "input" || kind == "file") {
        need(w, 3, "answer input|file \"text\"|cancel");
        a.kind = kind == "input" ? Kind::Input : Kind::File;
        // An unquoted cancel cancels the dialog, while a quoted "cancel" is typed as text.
        if (!w[2].quoted && w[2].text == "cancel")
            a.cancel = true;
        else
            a.text = headless::toApp(w[2].text);
    } else if (kind == "colour") {
        need(w, 3, "answer colour N|cancel");
        a.kind = Kind::Colour;
        // Here cancel is recognised whether or not it is quoted.
        if (w[2].text == "cancel")
            a.cancel = true;
        else
            a.colour = number(w[2]);
    } else if (kind == "font") {
        a.kind = Kind::Font;
        if (w.size() == 3 && w[2].text == "cancel") {
            a.cancel = true;
        } else {
            need(w, 4, "answer font \"Name\" SIZE|cancel");
            a.text = headless::toApp(w[2].text);
            try {
                // stod reads a leading number, so "10.5" and "10pt" are both accepted; only a word
                // with no leading number fails.
                a.size = std::stod(w[3].text);
            } catch (const std::logic_error &) {
                throw DriverError("not a size: " + w[3].text);
            }
        }
    } else {
        throw DriverError("unknown answer: " + joinFrom(w, 1));
    }
    // The answer waits in the dialogs' queue, and any still pending when the script ends fails the
    // run.
    platform_.dialogs.queue(std::move(a));
}

void Driver::environment(const Words &w) {
    const auto &cmd = w[0].text;
    // Each environment command takes exactly one argument.
    need(w, 2, "printer ok|fail|none, browser \"path\"|none, launch ok|fail, date MM-DD-YYYY");
    const auto &v = w[1].text;
    if (cmd == "printer") {
        using S = headless::HeadlessPrinter::State;
        if (v == "ok")
            platform_.printer.state = S::Ok;
        else if (v == "fail")
            platform_.printer.state = S::Fail;
        else if (v == "none")
            platform_.printer.state = S::None;
        else
            throw DriverError("usage: printer ok|fail|none");
    } else if (cmd == "browser") {
        // An unquoted none removes the browser, while a quoted "none" is stored as its path.
        if (!w[1].quoted && v == "none")
            platform_.shell.browser.reset();
        else
            platform_.shell.browser = headless::toApp(v);
    } else if (cmd == "launch") {
        if (v != "ok" && v != "fail") throw DriverError("usage: launch ok|fail");
        platform_.shell.launchOk = v == "ok";
    } else if (cmd == "date") {
        int m = 0, d = 0, y = 0;
        char a = 0, b = 0;
        // Month, day and year are read as three integers separated by "-". Only the month (1 to
        // 12) and the day (1 to 31) are range-checked; the year is taken as given.
        if (std::sscanf(v.c_str(), "%d%c%d%c%d", &m, &a, &d, &b, &y) != 5 || a != '-' || b != '-' ||
            m < 1 || m > 12 || d < 1 || d > 31)
            throw DriverError("usage: date MM-DD-YYYY");
        platform_.clock.date = {m, d, y};
    }
}

} // namespace drive
