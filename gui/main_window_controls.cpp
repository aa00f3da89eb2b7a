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
    for (ui::Button *b : {&s.ChangeName, &s.DeleteItem, &s.MoveCancel}) {
        auto *button = new QPushButton(box);
        button->setAutoDefault(true); // Enter presses the button that has the keyboard
        binder_->button(*b, button);
    }
    // The box only shows the item's name; "Change Name" asks for the new one.
    auto *moveEd = new QLineEdit(box);
    moveEd->setReadOnly(true);
    binder_->lineEdit(s.MoveEd, moveEd);
    // It only shows the name: it never takes the keyboard, so it never looks like the
    // place where keys go. MainWindow::updateKeyboardReach moves the keyboard.
    moveEd->setFocusPolicy(Qt::NoFocus);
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
    const char *const order[] = {"NewRecipeButton", "DeleteRecipe", "SaveMacro",     "RunMacro",
                                 "btn_Web1",        "btn_WebIndex", "btn_PageStyle", "File1",
                                 "EditorBox",       "StdList",      "ChangeName",    "DeleteItem",
                                 "MoveCancel",      "MoveEd",       "CatList",       "TmpList"};
    QWidget *previous = nullptr;
    for (const char *name : order) {
        auto *w = client_->findChild<QWidget *>(QLatin1String(name));
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace gui
