/*
 * Turns what a person does on a list view into events on its list box model, each raised through
 * the binder so that it ends like every other event of the window. The model's listIndex holds the
 * current entry. userSelected copies the view's selected row into it and raises Click. showCurrent
 * then moves the view's current index and selection back to whatever the model holds, so an entry
 * that a handler moved or cleared is what shows. Presses, drags, double-clicks, keys and focus all
 * end in showCurrent.
 */
#include "platform/qt/bound_list_view.h"

#include "platform/qt/binder.h"
#include "platform/qt/list_models.h"
#include "platform/qt/tick_delegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace qtui {

namespace {
// The codes raised with MouseDown, KeyDown and KeyPress; Qt's own button and key values never
// reach the model.
constexpr int LeftButton = 1, RightButton = 2;
constexpr int KeyEnter = 13, KeyDelete = 46;
} // namespace

BoundListView::BoundListView(ui::ListBox &list, Binder &binder, QWidget *parent)
    : QListView(parent), list_(list), binder_(binder) {
    setObjectName(QString::fromStdString(list.name()));
    // One selected entry at most, matching the single listIndex the model keeps.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Parented to the view, so Qt deletes the delegate with it.
    setItemDelegate(new TickDelegate(this));
}

void BoundListView::showCurrent(bool scroll) {
    // Before a model is set there is nothing to show.
    if (!model() || !selectionModel()) return;
    const int row = list_.listIndex();
    // A current entry past the rows a long list shows so far is shown first.
    if (auto *rows = dynamic_cast<ListBoxModel *>(model()); rows && row >= 0) rows->showRow(row);
    // A row of -1 (no current entry), or one the model still cannot show, gives an invalid index,
    // which clears the current index and the selection.
    const QModelIndex want = row >= 0 ? model()->index(row, 0) : QModelIndex();
    if (!want.isValid()) {
        // The view is changed only when it differs from the model, so calling this after every
        // event sends no selection signals when nothing moved.
        if (currentIndex().isValid() || selectionModel()->hasSelection()) selectionModel()->clear();
    } else if (currentIndex() != want || !selectionModel()->isSelected(want)) {
        selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
    }
    if (scroll && want.isValid()) scrollTo(want, QAbstractItemView::EnsureVisible);
}

void BoundListView::raiseEvent(ui::Event e, int code) {
    binder_.raise(list_, e, code);
}

void BoundListView::userSelected(bool clicked) {
    const QModelIndex now = currentIndex();
    // A current index that is not selected counts as no entry: the model is not told, and the view
    // goes back to the model's entry.
    const int row = now.isValid() && selectionModel()->isSelected(now) ? now.row() : -1;
    if (row < 0) {
        showCurrent(false);
        return;
    }
    // Raising Click only on a change of row keeps a drag within one entry from running the handler
    // again; a real click on the current entry still runs it.
    if (row != list_.listIndex() || clicked) {
        list_.setListIndex(row);
        raiseEvent(ui::Event::Click);
    }
    // The click handler may have changed listIndex; the view follows it.
    showCurrent(false);
}

// Asks the style where it draws this row's tick, using an option built like the one the row is
// painted with, and checks whether pos falls in it; rows without ticks never count.
bool BoundListView::onTickBox(const QModelIndex &index, const QPoint &pos) {
    if (!(model()->flags(index) & Qt::ItemIsUserCheckable)) return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(pos);
}

void BoundListView::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        // The right button acts on the current entry; it does not select the one under it.
        setFocus(Qt::MouseFocusReason);
        raiseEvent(ui::Event::MouseDown, RightButton);
        showCurrent(false);
        event->accept();
        return;
    }
    // Other buttons are swallowed: nothing is selected and nothing is raised.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // MouseDown is raised before Qt moves the selection, so its handler still sees the old
    // listIndex. The press then selects, and userSelected reports it with clicked true when the
    // press hit an entry.
    raiseEvent(ui::Event::MouseDown, LeftButton);
    QListView::mousePressEvent(event);
    userSelected(indexAt(event->position().toPoint()).isValid());
}

void BoundListView::mouseMoveEvent(QMouseEvent *event) {
    QListView::mouseMoveEvent(event);
    // Dragging with the left button moves the selection; only a change of row raises Click.
    if (event->buttons() & Qt::LeftButton) userSelected(false);
}

void BoundListView::mouseDoubleClickEvent(QMouseEvent *event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid() ||
        onTickBox(index, event->position().toPoint())) {
        // Not a double-click on an entry's text: treat it as the press it also is.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers());
        mousePressEvent(&press);
        return;
    }
    // The first press made the entry under it current; here the second press landed on another
    // row.
    if (index.row() != list_.listIndex()) {
        // The second click landed on another entry: select it first.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        userSelected(true);
    }
    raiseEvent(ui::Event::DblClick);
    showCurrent(false);
    event->accept();
}

void BoundListView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter raises KeyDown then KeyPress, and Delete only KeyDown; neither reaches QListView,
        // and the view scrolls to wherever the handler left the entry.
        raiseEvent(ui::Event::KeyDown, KeyEnter);
        raiseEvent(ui::Event::KeyPress, KeyEnter);
        showCurrent(true);
        event->accept();
        return;
    case Qt::Key_Delete:
        raiseEvent(ui::Event::KeyDown, KeyDelete);
        showCurrent(true);
        event->accept();
        return;
    default:
        break;
    }
    const int before = list_.listIndex();
    QListView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    // Arrow keys, paging and typing a letter move the current entry; select it.
    if (now.isValid() && now.row() != before) {
        // Selected explicitly, because userSelected ignores a current index that is not selected.
        selectionModel()->select(now, QItemSelectionModel::ClearAndSelect);
        userSelected(false);
    } else {
        // A key that moved nothing puts the view back on the model's entry.
        showCurrent(false);
    }
}

void BoundListView::focusInEvent(QFocusEvent *event) {
    QListView::focusInEvent(event);
    // Gaining the focus selects nothing: show what the model holds.
    showCurrent(false);
}

} // namespace qtui
