// The driver's queries: they print state and change nothing.
#include "drive/driver.h"

#include "platform/code_picture.h"
#include "platform/text.h"

namespace drive {

using headless::DriverError;
using headless::quote;

namespace {

const char *yesNo(bool b) {
    return b ? "yes" : "no";
}
std::string num(double v) {
    return text::shortestDecimal(v);
}

} // namespace

// Searches depth first from the main window, taking the most recently added window off the end of
// the list each time, so among sibling windows the last one listed is tried first; the first
// window whose name matches is returned, and nullptr when none does.
ui::Window *Driver::window(const std::string &name) {
    std::vector<ui::Window *> pending{&app()};
    while (!pending.empty()) {
        ui::Window *w = pending.back();
        pending.pop_back();
        if (w->name() == name) return w;
        pending.insert(pending.end(), w->windows().begin(), w->windows().end());
    }
    return nullptr;
}

// Only the first dot splits the name, so "W.X.Y" looks for control "X.Y" in window W; when W is
// unknown the result is nullptr, with no fallback to the unqualified search below.
ui::Control *Driver::findControl(const std::string &qualified) {
    const auto dot = qualified.find('.');
    if (dot != std::string::npos) {
        ui::Window *w = window(qualified.substr(0, dot));
        return w ? w->control(qualified.substr(dot + 1)) : nullptr;
    }
    if (auto *modal = platform_.dialogs.modal())
        if (auto *c = modal->control(qualified)) return c;
    if (auto *c = app().control(qualified)) return c;
    if (auto *w = window(qualified)) return &w->form;
    return nullptr;
}

// The throwing form of findControl, for queries that need the control; the error names what was
// asked for, qualified or not.
ui::Control &Driver::control(const std::string &name) {
    auto *c = findControl(name);
    if (!c) throw DriverError("no control " + name);
    return *c;
}

// A control of a window the main window opens is shown only while that window is open.
bool Driver::shown(const ui::Control &c) const {
    const ui::Window *w = c.window();
    // The window test passes for a control without a window, for a main-window control, and for a
    // window's own form, whose visibility is then left to ui::Window::shown; any other control
    // also needs its window's form visible.
    const bool windowOpen = !w || w == app_.get() || &c == &w->form || w->form.visible();
    return windowOpen && ui::Window::shown(c);
}

void Driver::show(const Words &w) {
    // Dispatches on the second word; needArg enforces exactly three words, e.g. "show text Name"
    // passes, while "show text" or "show text A B" throws the usage error naming the query.
    if (w.size() < 2) throw DriverError("usage: show WHAT");
    const auto &what = w[1].text;
    auto needArg = [&] {
        if (w.size() != 3) throw DriverError("usage: show " + what + " NAME");
        return w[2].text;
    };
    if (what == "status") {
        out_ << "status";
        // One line holds every status-bar panel's text, quoted, in panel order.
        for (const auto &p : app().StatusBar1.panels)
            out_ << " " << quote(p.text);
        out_ << "\n";
    } else if (what == "title") {
        out_ << "title " << quote(app().form.caption()) << "\n";
    } else if (what == "menu") {
        auto name = needArg();
        // The open modal window's menu first, as `menu` chooses, then the main window's.
        ui::MenuItem *m = nullptr;
        if (auto *modal = platform_.dialogs.modal()) m = modal->menu.find(name);
        if (!m) m = app().menu.find(name);
        if (!m) throw DriverError("no menu item " + name);
        out_ << "menu " << name << " caption=" << quote(m->caption)
             << " enabled=" << yesNo(m->enabled) << " checked=" << yesNo(m->checked)
             << " visible=" << yesNo(m->visible) << "\n";
    } else if (what == "toolbar") {
        auto &bar = app().Toolbar1;
        out_ << "toolbar visible=" << yesNo(bar.visible()) << "\n";
        // Separator buttons are skipped; every other button prints its key, enabled state and tip
        // on an indented line, whether it is visible or not.
        for (const auto &b : bar.buttons)
            if (!b.separator())
                out_ << "  " << b.key << " enabled=" << yesNo(b.enabled)
                     << " tip=" << quote(b.toolTip) << "\n";
    } else if (what == "text") {
        auto name = needArg();
        auto &c = control(name);
        std::string value;
        // The first matching kind wins: a text box gives its text, a captioned control its
        // caption, and a form its caption; any other control is an error rather than an empty
        // value.
        if (auto *t = dynamic_cast<ui::TextBox *>(&c))
            value = t->text();
        else if (auto *l = dynamic_cast<ui::Captioned *>(&c))
            value = l->caption();
        else if (auto *f = dynamic_cast<ui::Form *>(&c))
            value = f->caption();
        else
            throw DriverError(name + " has no text");
        out_ << "text " << name << " " << quote(value) << "\n";
    } else if (what == "visible") {
        auto name = needArg();
        out_ << "visible " << name << " " << yesNo(shown(control(name))) << "\n";
    } else if (what == "tip") {
        auto name = needArg();
        out_ << "tip " << name << " " << quote(control(name).toolTip()) << "\n";
    } else if (what == "font") {
        auto name = needArg();
        auto &c = control(name);
        if (!c.hasFont()) throw DriverError(name + " has no font");
        out_ << "font " << name << " name=" << quote(c.font().name)
             << " size=" << num(c.font().size) << " bold=" << yesNo(c.font().bold) << "\n";
    } else if (what == "config") {
        // showConfig reads app_ directly, so app() is called first, and its handling of the
        // application runs before app_ is dereferenced.
        app();
        showConfig();
    } else if (what == "globals") {
        showGlobals();
    } else if (what == "layout") {
        showLayout();
    } else if (what == "pointer") {
        out_ << "pointer " << (app().form.busyPointer() ? "busy" : "normal") << "\n";
    } else if (what == "printer") {
        platform_.printer.report(out_);
    } else if (what == "preview") {
        if (w.size() != 2) throw DriverError("usage: show preview");
        showPreview();
    } else if (what == "clipboard") {
        const auto &t = platform_.clipboard.text();
        // An absent clipboard text prints "clipboard empty", while a present text is always
        // printed through quote.
        if (t)
            out_ << "clipboard " << quote(*t) << "\n";
        else
            out_ << "clipboard empty\n";
    } else if (what == "launches") {
        platform_.shell.report(out_);
    } else if (what == "checked") {
        auto name = needArg();
        auto *check = dynamic_cast<ui::CheckBox *>(&control(name));
        if (!check) throw DriverError(name + " is no check box");
        out_ << "checked " << name << " " << yesNo(check->checked()) << "\n";
    } else if (what == "colour") {
        auto name = needArg();
        auto &c = control(name);
        if (!c.hasColours()) throw DriverError(name + " has no colours");
        out_ << "colour " << name << " fore=" << c.foreColor() << " back=" << c.backColor() << "\n";
    } else if (what == "picture") {
        auto name = needArg();
        auto *picture = dynamic_cast<ui::Picture *>(&control(name));
        if (!picture) throw DriverError(name + " is no picture display");
        out_ << "picture " << name << " "
             << (picture->picture().empty() ? std::string("none") : quote(picture->picture()))
             << "\n";
    } else if (w.size() == 2 && !app_ &&
               (what == "CatList" || what == "StdList" || what == "TmpList" || what == "File1")) {
        app(); // the lists exist once the application has started
    } else if (w.size() == 2 && app_ && dynamic_cast<ui::ListBox *>(findControl(what))) {
        showList(what);
    } else if (w.size() == 2 && app_ && dynamic_cast<ui::CodePicture *>(findControl(what))) {
        showCode(what);
    } else {
        throw DriverError("unknown query: show " + what);
    }
}

void Driver::showList(const std::string &name) {
    auto *l = &list(name);
    // The header gives the count and the selected index; each entry line marks the selected one
    // with "* ", e.g. with index 1 of three entries the lines start "  #0", "* #1", "  #2", and an
    // index that matches no entry marks none.
    out_ << name << " count=" << l->count() << " index=" << l->listIndex() << "\n";
    const bool ticks = l->checkBoxes();
    for (int i = 0; i < l->count(); ++i) {
        out_ << (i == l->listIndex() ? "* " : "  ") << "#" << i;
        // The tick column appears only when the list has check boxes.
        if (ticks) out_ << (l->ticked(i) ? " [x]" : " [ ]");
        out_ << " " << quote(l->text(i)) << "\n";
    }
}

// The text a code holds and which code it is; a code whose window is closed shows none.
void Driver::showCode(const std::string &name) {
    // control() resolves the name, and this reference cast is reached only after show has found a
    // code picture by that name.
    const auto &code = dynamic_cast<const ui::CodePicture &>(control(name));
    if (!shown(code)) {
        out_ << name << " closed\n";
        return;
    }
    out_ << name << " part=" << quote(code.caption()) << " text=" << quote(code.text()) << "\n";
}

void Driver::showLayout() {
    auto &a = app();
    // A fixed set of seven controls in this order, each printed as left, top, width and height.
    const ui::Control *controls[] = {&a.StdList,    &a.CatList, &a.TmpList, &a.EditorBox,
                                     &a.MacroFrame, &a.File1,   &a.MoveBox};
    for (const auto *c : controls)
        out_ << "layout " << c->name() << " " << num(c->left()) << " " << num(c->top()) << " "
             << num(c->width()) << " " << num(c->height()) << "\n";
}

void Driver::showConfig() {
    const auto &record = app_->config;
    for (const auto &f : ConfigRecord::fields()) {
        // PageOffset is printed unquoted from pageOffset() instead of as its stored field text;
        // every other field is printed quoted, under its name.
        if (f.field == cfg::PageOffset)
            out_ << "config PageOffset " << record.pageOffset() << "\n";
        else
            out_ << "config " << f.name << " " << quote(record.field(f.field)) << "\n";
    }
}

void Driver::showGlobals() {
    const auto &g = app().g;
    // RecipeTextChanged is printed as the quoted word True or False, so all seven lines share one
    // form.
    out_ << "global DataPath " << quote(g.DataPath) << "\n"
         << "global CurrentListFile " << quote(g.CurrentListFile) << "\n"
         << "global CurrentListName " << quote(g.CurrentListName) << "\n"
         << "global CurrentRecipe " << quote(g.CurrentRecipe) << "\n"
         << "global RecipeTextChanged " << quote(g.RecipeTextChanged ? "True" : "False") << "\n"
         << "global PageFolder " << quote(g.PageFolder) << "\n"
         << "global HostName " << quote(g.HostName) << "\n";
}

} // namespace drive
