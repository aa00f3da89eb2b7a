#include "gui/phone_form_view.h"

#include "platform/qt/code_view.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace gui {

using namespace qtui;

PhoneFormView::PhoneFormView(output::PhoneForm &window, QWidget *parent)
    : FormView(window, parent, Qt::Dialog), phone_(window) {
    TwipsScale scale;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        scale = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    binder_ = std::make_unique<Binder>(phone_, this, scale);
    resize(scale.x(window.form.width()), scale.y(window.form.height()));
    // The window lays its controls out itself; the model gives what each shows.
    const BindOptions laidOut{.geometry = false};

    auto *layout = new QVBoxLayout(this);
    auto *hint = binder_->label(phone_.HintLabel, new QLabel(this), laidOut);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto *code = new CodeView(phone_.QrPicture, this);
    binder_->bind(phone_.QrPicture, code, laidOut);
    layout->addWidget(code, 1);

    auto *part = binder_->label(phone_.PartLabel, new QLabel(this), laidOut);
    part->setAlignment(Qt::AlignCenter);
    layout->addWidget(part);

    auto *buttons = new QHBoxLayout;
    for (ui::Button *b : {&phone_.PrevBtn, &phone_.NextBtn}) {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        binder_->button(*b, button, true, laidOut);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void PhoneFormView::keyPressEvent(QKeyEvent *event) {
    ui::Button *step = nullptr;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        step = &phone_.PrevBtn;
        break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        step = &phone_.NextBtn;
        break;
    case Qt::Key_Escape:
        close();
        return;
    default:
        FormView::keyPressEvent(event);
        return;
    }
    if (step->enabled()) binder_->raise(*step, ui::Event::Click);
}

} // namespace gui
