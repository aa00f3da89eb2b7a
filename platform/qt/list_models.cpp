/*
 * Presents a list box to Qt views as a flat list model that shows its entries in blocks. rows_
 * counts the entries shown so far and starts at Block or fewer. It grows through fetchMore as the
 * view nears the end, and through showRow when an entry further down must be shown. Changes
 * arriving through listChanged become Qt resets, insertions, removals and tick changes, but only
 * for rows already shown.
 */
#include "platform/qt/list_models.h"

#include "platform/qt/qt_text.h"

#include <algorithm>

namespace qtui {

ListBoxModel::ListBoxModel(ui::ListBox &list, const Lifetime &life, QObject *parent)
    : QAbstractListModel(parent), list_(list), rows_(std::min(list.count(), Block)) {
    observe(list_.listChanged, life, [this](ui::ListBox::Change c, int i) { onChange(c, i); });
}

void ListBoxModel::onChange(ui::ListBox::Change change, int index) {
    using C = ui::ListBox::Change;
    switch (change) {
    case C::Reset:
        beginResetModel();
        // A reset goes back to the first block.
        rows_ = std::min(list_.count(), Block);
        endResetModel();
        break;
    case C::Inserted:
        // An entry past the rows shown is shown when they reach it.
        if (index > rows_) break;
        beginInsertRows({}, index, index);
        ++rows_;
        endInsertRows();
        break;
    case C::Removed:
        // Removing an entry past the rows shown changes nothing the view has.
        if (index >= rows_) break;
        beginRemoveRows({}, index, index);
        --rows_;
        endRemoveRows();
        break;
    case C::Ticked: {
        if (index >= rows_) break;
        const QModelIndex at = this->index(index);
        Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
        break;
    }
    case C::Current:
        break; // the view follows the current entry itself
    }
}

bool ListBoxModel::canFetchMore(const QModelIndex &parent) const {
    return !parent.isValid() && rows_ < list_.count();
}

void ListBoxModel::fetchMore(const QModelIndex &parent) {
    if (!parent.isValid()) showRows(rows_ + Block);
}

void ListBoxModel::showRow(int row) {
    // Shows a further Block rows past the one asked for, so the rows around it are shown too.
    if (row >= rows_) showRows(row + Block);
}

void ListBoxModel::showRows(int rows) {
    // Capped at the list's size; asking for no more than is shown already does nothing.
    rows = std::min(rows, list_.count());
    if (rows <= rows_) return;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
}

int ListBoxModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ListBoxModel::data(const QModelIndex &index, int role) const {
    const int row = index.row();
    // Rows are checked against the list's size, not against the rows shown.
    if (!index.isValid() || row < 0 || row >= list_.count()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        // Entries keep the padding they are stored with; drawn, it would only make a
        // narrow list elide the text as if it were cut off.
        const std::string &t = list_.text(row);
        // Trailing spaces are dropped ("Milk   " shows as "Milk"); text of spaces alone shows as
        // empty.
        const auto end = t.find_last_not_of(' ');
        return toQt(std::string_view(t).substr(0, end == std::string::npos ? 0 : end + 1));
    }
    if (role == Qt::CheckStateRole && list_.checkBoxes())
        return list_.ticked(row) ? Qt::Checked : Qt::Unchecked;
    // A screen reader says the tick both ways, not only when it is there.
    if (role == Qt::AccessibleDescriptionRole && list_.checkBoxes())
        return list_.ticked(row) ? QStringLiteral("Ticked") : QStringLiteral("Not ticked");
    return {};
}

bool ListBoxModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    const int row = index.row();
    if (role != Qt::CheckStateRole || !list_.checkBoxes() || row < 0 || row >= list_.count())
        return false;
    // Any row in range is ticked or unticked as the user's own choice, and the call reports
    // success.
    list_.tickByUser(row, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only real rows get a tick, and only in a list that has tick boxes.
    if (list_.checkBoxes() && index.isValid()) f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace qtui
