/*
 * Builds a window's menu bar from its MenuBar model and keeps it in step with that model. The
 * constructor gives each top menu an access key, and addItems makes one QAction per item,
 * recursing into submenus, and records it in actions_. refresh then copies the model's state onto
 * every action, both on each model change and after each choice.
 */
#include "platform/qt/menu_binding.h"

#include "platform/qt/icons.h"
#include "platform/qt/qt_text.h"

#include <QMenu>
#include <QMenuBar>

#include <set>

namespace qtui {

namespace {

// The letter after a single "&" in `caption`, or a null character.
QChar accessKey(const QString &caption) {
    // The loop stops one short of the end, as a final "&" has no letter after it. For "Save &&
    // &Close" the "&&" is skipped whole and the result is 'c'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        ++i; // "&&" shows one "&"
    }
    return {};
}

} // namespace

MenuBinding::MenuBinding(ui::MenuBar &model, QMenuBar *bar, const Lifetime &life, Chosen chosen)
    : model_(model), bar_(bar), chosen_(std::move(chosen)) {
    // Keys that captions already name are gathered first, so a letter given below never repeats
    // one written into a caption.
    std::set<QChar> used;
    for (const ui::MenuItem *menu : model_.menus())
        if (QChar key = accessKey(toQt(menu->caption)); !key.isNull()) used.insert(key);
    for (const ui::MenuItem *menu : model_.menus()) {
        QString caption = toQt(menu->caption);
        // Only menus with children get a key, and a caption that names its own is kept. With
        // "File" and "Format" both unkeyed, File becomes "&File" and Format, its F taken, becomes
        // "F&ormat".
        if (menu->children.empty() || !accessKey(caption).isNull()) continue;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (!caption[i].isLetter() || used.count(caption[i].toLower())) continue;
            used.insert(caption[i].toLower());
            caption.insert(i, u'&');
            break;
        }
        keyed_[menu] = caption;
    }
    addItems(bar, model_.menus());
    refresh();
    observe(model_.changed, life, [this] { refresh(); });
}

void MenuBinding::addItems(QWidget *parent, const std::vector<ui::MenuItem *> &items) {
    for (const ui::MenuItem *item : items) {
        QAction *a = nullptr;
        if (item->separator) {
            a = new QAction(parent);
            a->setSeparator(true);
        } else if (!item->children.empty()) {
            auto *menu = new QMenu(parent);
            addItems(menu, item->children);
            // The submenu's own action is what the parent lists and what refresh updates.
            a = menu->menuAction();
        } else {
            a = new QAction(themedIcon(item->name), QString(), parent);
            if (!item->shortcut.empty())
                a->setShortcuts(
                    QKeySequence::listFromString(QString::fromStdString(item->shortcut)));
            const std::string name = item->name;
            // The name is copied into the lambda, and the action is the connection's context, so
            // the connection ends with the action.
            QObject::connect(a, &QAction::triggered, a, [this, name] {
                refresh(); // a check mark Qt toggled by itself shows the model's again
                chosen_(name);
            });
        }
        a->setObjectName(QString::fromStdString(item->name));
        parent->addAction(a);
        actions_[item] = a;
    }
}

void MenuBinding::refreshItem(const ui::MenuItem &item, QAction *a) {
    if (!item.separator) {
        const auto keyed = keyed_.find(&item);
        const QString caption = keyed != keyed_.end() ? keyed->second : toQt(item.caption);
        if (a->text() != caption) a->setText(caption);
        // Only a checked item shows a check box, as unchecked items show nothing at all.
        a->setCheckable(item.checked);
        a->setChecked(item.checked);
        a->setEnabled(item.enabled);
    }
    a->setVisible(item.visible);
}

void MenuBinding::refresh() {
    for (const auto &[item, a] : actions_)
        if (a) refreshItem(*item, a);
}

QAction *MenuBinding::action(const std::string &name) const {
    // Returns the first match in the map's order, which is unspecified where names repeat, or null
    // when no item has that name.
    for (const auto &[item, a] : actions_)
        if (item->name == name) return a;
    return nullptr;
}

} // namespace qtui
