#include "platform/qt/qt_forms.h"

#include "platform/qt/icons.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace qtui {

void QtForms::deleteAll() {
    auto open = std::move(open_);
    open_.clear();
    for (auto &[window, widget] : open)
        delete widget.data();
}

QWidget *QtForms::open(ui::Window &window) {
    QWidget *w = widget(window);
    if (!w) {
        auto it = factories_.find(&window);
        if (it == factories_.end()) return nullptr; // a window this front end has no view for
        w = it->second();
        w->setAttribute(Qt::WA_DeleteOnClose);
        open_[&window] = w;
    }
    return w;
}

void QtForms::show(ui::Window &window) {
    window.form.setVisible(true);
    QWidget *w = open(window);
    if (!w) return;
    w->show();
    w->raise();
    // Paint it now: the caller may go on working before the event loop runs.
    QCoreApplication::processEvents();
}

void QtForms::showModal(ui::Window &window) {
    window.form.setVisible(true);
    QWidget *w = open(window);
    if (!w) return;
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
}

void QtForms::close(ui::Window &window) {
    QPointer<QWidget> w = widget(window);
    open_.erase(&window);
    window.form.setVisible(false);
    if (w) w->close();
}

QWidget *QtForms::widget(const ui::Window &window) const {
    auto it = open_.find(&window);
    return it == open_.end() ? nullptr : it->second.data();
}

FormView::FormView(ui::Window &window, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(window) {
    setObjectName(QString::fromStdString(window.name()));
    setWindowTitle(toQt(window.form.caption()));
    observe(window.form.changed, life_, [this] {
        const QString title = toQt(window_.form.caption());
        if (windowTitle() != title) setWindowTitle(title);
    });
}

void FormView::closeEvent(QCloseEvent *event) {
    // Closed by the model (the form hidden already) or by the close box, if the model agrees.
    if (!window_.form.visible() || window_.requestClose()) {
        window_.form.setVisible(false);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qtui
