// A list view that raises on its list box model the events a person makes: a click or arrow key
// selects the entry and runs the list's click handler, a double-click, Enter, Delete and the right
// mouse button run theirs. The current entry lives in the control model; the view follows it.
#pragma once

#include "platform/controls.h"

#include <QListView>

namespace qtui {

class Binder;

class BoundListView : public QListView {
  public:
    // Its events go through `binder`, as every event of the window does.
    BoundListView(ui::ListBox &list, Binder &binder, QWidget *parent);

    // Shows the model's current entry, scrolled into view when asked.
    void showCurrent(bool scroll);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

  private:
    // After the view moved its current entry for the user: tell the model and run the
    // click handler. `clicked` also runs it when the entry was current already.
    void userSelected(bool clicked);
    bool onTickBox(const QModelIndex &index, const QPoint &pos);

    void raiseEvent(ui::Event e, int code = 0);

    ui::ListBox &list_;
    Binder &binder_;
};

} // namespace qtui
