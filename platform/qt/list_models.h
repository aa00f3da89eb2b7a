// Item models over the list controls. They follow the control's fine-grained changes,
// so a list of tens of thousands of entries is never rebuilt for one insertion. A very
// long list is shown a block of rows at a time: the view lays out every row it is told
// of, so a search that finds most of the catalogue would otherwise cost a pass over all
// of its results on every keystroke. Scrolling to the end of the rows shown, or a
// current entry beyond them, shows more.
#pragma once

#include "platform/controls.h"
#include "platform/qt/control_binding.h"

#include <QAbstractListModel>
#include <QStringList>

namespace qtui {

class ListBoxModel : public QAbstractListModel {
  public:
    ListBoxModel(ui::ListBox &list, const Lifetime &life, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Shows rows up to and with `row` (an entry of the control), so a view can select it.
    void showRow(int row);

    ui::ListBox &list() { return list_; }

    // Rows shown at first, and added by each fetch.
    static constexpr int Block = 5000;

  private:
    void onChange(ui::ListBox::Change change, int index);
    void showRows(int rows);

    ui::ListBox &list_;
    // The row count the views were last told: the first entries of the control, at most
    // a block more than were asked for. The control changes before it reports.
    int rows_ = 0;
};

// The files of a file list box; refreshed whole, as the control reads its folder whole.
} // namespace qtui
