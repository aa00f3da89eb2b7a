// A list view that turns what the user does into the events of the main window's
// list handlers, as a person makes them: a click or arrow key selects the entry and
// runs the list's click handler, a double-click, Enter, Delete and the right mouse
// button run theirs. The current entry lives in the control model; the view follows it.
#pragma once

#include <QListView>

#include <functional>
#include <string>

class MainScreen;

namespace qtui {

class BoundListView : public QListView {
  public:
    struct Current {
        std::function<int()> get;
        std::function<void(int)> set;
    };

    BoundListView(MainScreen &screen, std::string name, Current current, QWidget *parent);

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

    MainScreen &screen_;
    std::string name_;
    Current current_;
};

} // namespace qtui
