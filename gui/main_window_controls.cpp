// The controls of the main window's client area, each bound to its model.
#include "gui/main_window.h"
#include "platform/qt/bound_list_view.h"
#include "platform/qt/icons.h"
#include "platform/qt/list_models.h"
#include "platform/qt/qt_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace gui {

using namespace qtui;

BoundListView *MainWindow::listView(ui::ListBox &list, QWidget *parent) {
    auto *view = new BoundListView(list, parent);
    view->setModel(new ListBoxModel(list, life_, view));
    observe(list.listChanged, life_, [view](ui::ListBox::Change c, int) {
        // The model moves its current entry along with insertions and removals without
        // saying so; the view follows after every change and scrolls for a new current.
        view->showCurrent(c == ui::ListBox::Change::Current);
    });
    view->showCurrent(false);
    bind(list, view);
    return view;
}

void MainWindow::buildLists() {
    listView(screen_.StdList, client_);
    listView(screen_.CatList, client_);
    listView(screen_.TmpList, client_);
}

void MainWindow::bindText(ui::TextBox &model, QLineEdit *edit) {
    if (model.maxLength > 0) edit->setMaxLength(static_cast<int>(model.maxLength));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&model](const QString &t) {
        model.setText(fromQt(t));
        model.raise(ui::Event::Change);
    });
    bind(model, edit, {.atLeastSizeHintHeight = true}, [&model, edit] {
        if (fromQt(edit->text()) != model.text()) edit->setText(toQt(model.text()));
    });
}

void MainWindow::bindText(ui::TextBox &model, QPlainTextEdit *edit) {
    auto updating = std::make_shared<bool>(false);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [&model, edit, updating] {
        if (*updating) return;
        model.setText(fromQtLines(edit->toPlainText()));
        model.raise(ui::Event::Change);
    });
    bind(model, edit, {}, [&model, edit, updating] {
        if (fromQtLines(edit->toPlainText()) == model.text()) return;
        *updating = true;
        edit->setPlainText(toQtLines(model.text()));
        *updating = false;
    });
}

void MainWindow::buildEditBox() {
    auto &s = screen_;
    auto *box = new QGroupBox(client_);
    box->setAutoFillBackground(true); // it covers the item list while it is open
    bind(s.MoveBox, box, {}, [&s, box] { box->setTitle(toQt(s.MoveBox.caption())); });
    for (ui::Button *b : {&s.ChangeName, &s.DeleteItem, &s.MoveCancel}) {
        auto *button = new QPushButton(box);
        const std::string name = b->name();
        QObject::connect(button, &QPushButton::clicked, button, [this, name] {
            screen_.control(name)->raise(ui::Event::Click);
            afterEvent();
        });
        bind(*b, button, {}, [b, button] { button->setText(toQt(b->caption())); });
    }
    // The box only shows the item's name; "Change Name" asks for the new one.
    auto *moveEd = new QLineEdit(box);
    moveEd->setReadOnly(true);
    bindText(s.MoveEd, moveEd);
    // While the box is open it has the keyboard: the item list it covers takes no keys,
    // so no key can change the item under the box unseen.
    auto *items = client_->findChild<QWidget *>(QStringLiteral("StdList"));
    auto open = std::make_shared<bool>(false);
    const Qt::FocusPolicy itemsPolicy = items ? items->focusPolicy() : Qt::StrongFocus;
    observe(s.MoveBox.changed, life_, [&s, moveEd, items, open, itemsPolicy] {
        if (s.MoveBox.visible() == *open) return;
        *open = s.MoveBox.visible();
        if (items) items->setFocusPolicy(*open ? Qt::NoFocus : itemsPolicy);
        if (*open)
            moveEd->setFocus(Qt::OtherFocusReason);
        else if (items && moveEd->hasFocus())
            items->setFocus(Qt::OtherFocusReason);
    });
    auto *label = new QLabel(box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bind(s.Label1, label, {}, [&s, label] { label->setText(toQt(s.Label1.caption())); });
}

void MainWindow::buildRecipeTools() {
    auto &s = screen_;
    auto *editor = new QPlainTextEdit(client_);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bindText(s.EditorBox, editor);

    auto *frame = new QGroupBox(client_);
    frame->setAutoFillBackground(true); // it covers the item list in the recipe view
    bind(s.MacroFrame, frame, {}, [&s, frame] { frame->setTitle(toQt(s.MacroFrame.caption())); });
    for (ui::Button *b : {&s.NewRecipeButton, &s.DeleteRecipe, &s.SaveMacro, &s.RunMacro,
                          &s.btn_Web1, &s.btn_WebIndex, &s.btn_PageStyle}) {
        auto *button = new QToolButton(frame);
        setThemedIcon(button, b->name());
        button->setIconSize(QSize(18, 18));
        button->setAutoRaise(false);
        const std::string name = b->name();
        QObject::connect(button, &QToolButton::clicked, button, [this, name] {
            screen_.control(name)->raise(ui::Event::Click);
            afterEvent();
        });
        bind(*b, button);
    }
    auto *label = new QLabel(frame);
    label->setTextFormat(Qt::PlainText);
    bind(s.Label2, label, {}, [&s, label] { label->setText(toQt(s.Label2.caption())); });

    listView(s.File1, frame);
}

} // namespace gui
