/*
 * Shows a list's phone codes in a dialog laid out by Qt, not by the model's positions: a hint, the
 * code picture taking all spare height, which code it is, and Previous and Next buttons. Each
 * widget follows its model control through bind, and buttons and keys alike step by raising Click
 * on the model's buttons.
 */
#include "gui/phone_form_view.h"

#include "platform/qt/code_view.h"
#include "platform/qt/qt_text.h"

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
    // Without a primary screen the default scale stays, and the size below still converts from
    // twips with it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        scale_ = {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    resize(scale_.x(window.form.width()), scale_.y(window.form.height()));

    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(this);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    bind(phone_.HintLabel, hint, [this, hint] { hint->setText(toQt(phone_.HintLabel.caption())); });
    layout->addWidget(hint);

    auto *code = new CodeView(phone_.QrPicture, this);
    bind(phone_.QrPicture, code);
    // Stretch factor 1 gives the code all the height the labels and buttons leave.
    layout->addWidget(code, 1);

    auto *part = new QLabel(this);
    part->setAlignment(Qt::AlignCenter);
    part->setTextFormat(Qt::PlainText);
    bind(phone_.PartLabel, part, [this, part] { part->setText(toQt(phone_.PartLabel.caption())); });
    layout->addWidget(part);

    auto *buttons = new QHBoxLayout;
    for (ui::Button *b : {&phone_.PrevBtn, &phone_.NextBtn}) {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        // A click reaches the model as its Click event; the binding below only shows the model's
        // state on the button.
        QObject::connect(button, &QPushButton::clicked, button,
                         [b] { b->raise(ui::Event::Click); });
        bind(*b, button, [b, button] { button->setText(toQt(b->caption())); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void PhoneFormView::bind(ui::Control &model, QWidget *widget, std::function<void()> extra) {
    widget->setObjectName(QString::fromStdString(model.name()));
    // The window lays its controls out itself; the model gives what each shows.
    auto binding =
        std::make_unique<ControlBinding>(model, widget, scale_, BindOptions{.geometry = false});
    ControlBinding *b = binding.get();
    bindings_.push_back(std::move(binding));
    // The binding's own state goes first, then the view's extra step, such as setting a label's
    // text; applying once now shows the model's state before any change arrives.
    auto apply = [b, extra = std::move(extra)] {
        b->apply();
        if (extra) extra();
    };
    observe(model.changed, life_, apply);
    apply();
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
    // A step whose model button is disabled is dropped, so a key never does what the button could
    // not.
    if (step->enabled()) step->raise(ui::Event::Click);
}

} // namespace gui
