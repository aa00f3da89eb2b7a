// What a command did to a list box's entries, op by op, holding only what each op took
// away (a removed entry, a cleared content): taken back in reverse order, done again in
// order. Clearing a long list moves its entries into the journal instead of copying them.
#pragma once

#include "platform/controls.h"

#include <functional>
#include <vector>

namespace undo {

struct ListOp {
    enum class Kind { Insert, Remove, Tick, Replace, Splice };
    Kind kind;
    int index = -1;
    ui::ListBox::Entry entry;                // an inserted or removed entry
    std::vector<ui::ListBox::Entry> entries; // the content a replace exchanged; the entries
                                             // a splice took out, while they are out
    int count = 0;                           // how many entries a splice put in, while they are in
};

class ListJournal : public ui::ListBox::EditLog {
  public:
    // Listens to `list` for as long as it lives; an edit made while no step records is
    // reported to `unrecorded`.
    ListJournal(ui::ListBox &list, std::function<void()> unrecorded);
    ~ListJournal() override;
    ListJournal(const ListJournal &) = delete;
    ListJournal &operator=(const ListJournal &) = delete;

    // Records into `ops` until stop().
    void start(std::vector<ListOp> &ops) { ops_ = &ops; }
    void stop() { ops_ = nullptr; }

    // Takes back the ops (last first), or does them again (first first), without
    // recording them.
    void undo(std::vector<ListOp> &ops);
    void redo(std::vector<ListOp> &ops);

    void inserted(int index) override;
    void removed(int index, ui::ListBox::Entry entry) override;
    void tickToggled(int index) override;
    void replaced(std::vector<ui::ListBox::Entry> before) override;
    void rangeReplaced(int index, std::vector<ui::ListBox::Entry> removed, int added) override;

  private:
    std::vector<ListOp> *record();

    ui::ListBox &list_;
    std::function<void()> unrecorded_;
    std::vector<ListOp> *ops_ = nullptr;
};

} // namespace undo
