// Item models over the list controls. They follow the control's fine-grained changes,
// so a list of tens of thousands of entries is never rebuilt for one insertion.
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

    ui::ListBox &list() { return list_; }

  private:
    void onChange(ui::ListBox::Change change, int index);

    ui::ListBox &list_;
    // The row count the views were last told; the control changes before it reports.
    int rows_ = 0;
};

// The files of a file list box; refreshed whole, as the control reads its folder whole.
} // namespace qtui
