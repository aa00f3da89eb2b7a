#include "platform/qt/status_bar.h"

#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QLabel>

namespace qtui {

StatusBar::StatusBar(ui::StatusBar &model, const Lifetime &life, QWidget *parent)
    : QStatusBar(parent), model_(model) {
    setObjectName(QString::fromStdString(model.name()));
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < model_.panels.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        label->setTextFormat(Qt::PlainText);
        const bool last = i + 1 == model_.panels.size();
        // The last panel is a short one for the date; the others share the rest.
        if (last) label->setAlignment(Qt::AlignCenter);
        addPermanentWidget(label, last ? 0 : 1);
        panels_.push_back(label);
    }
    refresh();
    observe(model_.changed, life, [this] { refresh(); });
}

void StatusBar::refresh() {
    // The bold-fonts option reaches the panels through the bar's font.
    if (model_.hasFont()) {
        const QFont f = qtFont(model_.font());
        for (QLabel *p : panels_)
            if (p->font() != f) p->setFont(f);
    }
    const auto n = std::min(panels_.size(), model_.panels.size());
    // While a long command runs under the busy pointer the event loop waits for it, so
    // what the panels say about its progress is painted at once.
    const bool busy = QApplication::overrideCursor() != nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const QString text = toQt(model_.panels[i].text);
        if (panels_[i]->text() != text) {
            panels_[i]->setText(text);
            if (busy && panels_[i]->isVisible()) panels_[i]->repaint();
        }
        panels_[i]->setToolTip(toQt(model_.panels[i].toolTip));
    }
    if (!panels_.empty()) {
        QLabel *last = panels_.back();
        last->setMinimumWidth(last->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                              16);
    }
}

QLabel *StatusBar::panel(int position) const {
    return position >= 1 && position <= static_cast<int>(panels_.size()) ? panels_[position - 1]
                                                                         : nullptr;
}

} // namespace qtui
