/*
 * One action is built for each model button, separators included, so actions_ and model_.buttons
 * share indices. refresh copies each button's enabled state and tip onto the action at the same
 * index, and it runs again on every model change.
 */
#include "platform/qt/tool_bar.h"

#include "platform/qt/icons.h"
#include "platform/qt/qt_text.h"

#include <QAction>

namespace qtui {

ToolBar::ToolBar(ui::Toolbar &model, const Lifetime &life, Clicked clicked, QWidget *parent)
    : QToolBar(parent), model_(model) {
    setObjectName(QString::fromStdString(model.name()));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const auto &b : model_.buttons) {
        if (b.separator()) {
            // Separators are stored too, to keep the indices aligned with the model.
            actions_.push_back(addSeparator());
            continue;
        }
        // No text: a tool button's tip would fall back to it when the tips are off.
        auto *a = addAction(themedIcon(b.key), QString());
        a->setObjectName(QString::fromStdString(b.key));
        if (QWidget *button = widgetForAction(a)) {
            button->setAccessibleName(toQt(b.caption));
            button->setObjectName(QString::fromStdString(b.key));
        }
        // The key is copied so the click handler holds no reference into model_.buttons.
        const std::string key = b.key;
        connect(a, &QAction::triggered, this, [clicked, key] { clicked(key); });
        actions_.push_back(a);
    }
    refresh();
    observe(model_.changed, life, [this] { refresh(); });
}

void ToolBar::refresh() {
    // Buttons beyond the actions made at construction get nothing, since only matching indices are
    // updated.
    const auto n = std::min(actions_.size(), model_.buttons.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto &b = model_.buttons[i];
        if (b.separator()) continue;
        actions_[i]->setEnabled(b.enabled);
        actions_[i]->setToolTip(toQt(b.toolTip));
        // The tip also serves as the button's accessible description, alongside the caption set as
        // its name.
        if (QWidget *button = widgetForAction(actions_[i]))
            button->setAccessibleDescription(toQt(b.toolTip));
    }
}

} // namespace qtui
