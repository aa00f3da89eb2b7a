// The controls of the main window's client area, each bound to its model.
#include "gui/main_window.h"
#include "platform/qt/icons.h"
#include "platform/qt/qt_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace gui {

using namespace qtui;

void MainWindow::buildLists() {
    for (ui::ListBox *list : {&screen_.StdList, &screen_.CatList, &screen_.TmpList})
        binder_->listView(*list, client_);
}

void MainWindow::buildEditBox() {
    auto &s = screen_;
    auto *box = new QGroupBox(client_);
    box->setAutoFillBackground(true); // it covers the item list while it is open
    binder_->bind(s.MoveBox, box, {}, [&s, box] { box->setTitle(toQt(s.MoveBox.caption())); });
    for (ui::Button *b : {&s.ChangeName, &s.DeleteItem, &s.MoveCancel})
        binder_->button(*b, new QPushButton(box));
    // The box only shows the item's name; "Change Name" asks for the new one.
    auto *moveEd = new QLineEdit(box);
    moveEd->setReadOnly(true);
    binder_->lineEdit(s.MoveEd, moveEd);
    // While the box is open it has the keyboard: the item list it covers takes no keys,
    // so no key can change the item under the box unseen.
    auto *items = client_->findChild<QWidget *>(QStringLiteral("StdList"));
    auto open = std::make_shared<bool>(false);
    const Qt::FocusPolicy itemsPolicy = items ? items->focusPolicy() : Qt::StrongFocus;
    binder_->observe(s.MoveBox.changed, [&s, moveEd, items, open, itemsPolicy] {
        if (s.MoveBox.visible() == *open) return;
        *open = s.MoveBox.visible();
        if (items) items->setFocusPolicy(*open ? Qt::NoFocus : itemsPolicy);
        if (*open)
            moveEd->setFocus(Qt::OtherFocusReason);
        else if (items && moveEd->hasFocus())
            items->setFocus(Qt::OtherFocusReason);
    });
    auto *label = binder_->label(s.Label1, new QLabel(box));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MainWindow::buildRecipeTools() {
    auto &s = screen_;
    auto *editor = new QPlainTextEdit(client_);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the instructions like any other control, so the keyboard alone gets out.
    editor->setTabChangesFocus(true);
    binder_->textEdit(s.EditorBox, editor);

    auto *frame = new QGroupBox(client_);
    frame->setAutoFillBackground(true); // it covers the item list in the recipe view
    binder_->bind(s.MacroFrame, frame, {},
                  [&s, frame] { frame->setTitle(toQt(s.MacroFrame.caption())); });
    for (ui::Button *b : {&s.NewRecipeButton, &s.DeleteRecipe, &s.SaveMacro, &s.RunMacro,
                          &s.btn_Web1, &s.btn_WebIndex, &s.btn_PageStyle}) {
        auto *button = new QToolButton(frame);
        setThemedIcon(button, b->name());
        button->setIconSize(QSize(18, 18));
        button->setAutoRaise(false);
        binder_->button(*b, button, false);
    }
    binder_->label(s.Label2, new QLabel(frame));
    binder_->listView(s.File1, frame);
}

void MainWindow::setReadingOrder() {
    // Hidden controls drop out of the chain by themselves, so one order serves both views
    // and the open Edit Item box.
    const char *const order[] = {"NewRecipeButton", "DeleteRecipe", "SaveMacro",  "RunMacro",
                                 "btn_Web1",        "btn_WebIndex", "btn_PageStyle", "File1",
                                 "EditorBox",       "StdList",      "ChangeName", "DeleteItem",
                                 "MoveCancel",      "MoveEd",       "CatList",    "TmpList"};
    QWidget *previous = nullptr;
    for (const char *name : order) {
        auto *w = client_->findChild<QWidget *>(QLatin1String(name));
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace gui
