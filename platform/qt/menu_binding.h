// The menu bar of a window built from its MenuBar model and kept in step with it:
// captions with their & mnemonics, shortcuts, check marks, availability and visibility.
// Every menu of the bar opens with Alt and a letter: a menu whose caption names no access
// key shows the first letter no other menu of the bar uses as its key.
#pragma once

#include "platform/controls.h"
#include "platform/qt/control_binding.h"

#include <QAction>
#include <QPointer>

#include <functional>
#include <unordered_map>

class QMenuBar;
class QWidget;

namespace qtui {

class MenuBinding {
  public:
    using Chosen = std::function<void(const std::string &name)>;

    MenuBinding(ui::MenuBar &model, QMenuBar *bar, const Lifetime &life, Chosen chosen);
    void refresh();
    QAction *action(const std::string &name) const;

  private:
    void addItems(QWidget *menu, const std::vector<ui::MenuItem *> &items);
    void refreshItem(const ui::MenuItem &item, QAction *a);

    ui::MenuBar &model_;
    QPointer<QMenuBar> bar_;
    Chosen chosen_;
    std::unordered_map<const ui::MenuItem *, QPointer<QAction>> actions_;
    // The captions the bar's menus show, with the access keys given to them.
    std::unordered_map<const ui::MenuItem *, QString> keyed_;
};

} // namespace qtui
