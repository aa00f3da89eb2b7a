#include "platform/qt/control_binding.h"

#include "platform/qt/qt_text.h"

#include <QApplication>

namespace qtui {

QFont qtFont(const ui::Font &f) {
    QFont q;
    if (f.name == "MS Sans Serif") {
        q = QApplication::font();
        if (f.size != 8.25 && q.pointSizeF() > 0) q.setPointSizeF(q.pointSizeF() * f.size / 8.25);
    } else {
        q = QFont(toQt(f.name));
        if (f.size > 0) q.setPointSizeF(f.size);
    }
    q.setBold(f.bold);
    return q;
}

ControlBinding::ControlBinding(ui::Control &model, QWidget *widget, const TwipsScale &scale,
                               BindOptions options, std::function<void()> refresh)
    : model_(model), widget_(widget), scale_(scale), options_(options),
      refresh_(std::move(refresh)) {}

void ControlBinding::apply() {
    if (!widget_) return;
    if (options_.geometry) {
        QRect r = scale_.rect(model_);
        if (options_.atLeastSizeHintHeight)
            r.setHeight(std::max(r.height(), widget_->sizeHint().height()));
        if (widget_->geometry() != r) widget_->setGeometry(r);
    }
    if (refresh_) refresh_();
    if (!widget_) return; // the refresh may have closed the window
    widget_->setEnabled(model_.enabled());
    const QString tip = toQt(model_.toolTip());
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    // A screen reader names the control and reads its tip as its description.
    const QString name = toQt(model_.accessibleName());
    if (!name.isEmpty() && widget_->accessibleName() != name) widget_->setAccessibleName(name);
    if (model_.hasToolTip() && widget_->accessibleDescription() != tip)
        widget_->setAccessibleDescription(tip);
    if (model_.hasFont()) {
        const QFont f = qtFont(model_.font());
        if (widget_->font() != f) widget_->setFont(f);
    }
    // Visibility last, so a control appears already in place.
    // setVisible returns at once when nothing changes, and marks the state as explicit
    // so a hidden control stays hidden when its window is shown.
    widget_->setVisible(model_.visible());
    // Qt hands the focus of a hidden widget on only where the widget lets go of it, which
    // an editable text box does not: keys would go on reaching the hidden box. A hidden
    // control never keeps the keyboard; the window gives it to one that is shown.
    QWidget *focus = QApplication::focusWidget();
    if (!model_.visible() && focus && (focus == widget_ || widget_->isAncestorOf(focus)))
        focus->clearFocus();
}

} // namespace qtui
