/*
 * Records the edits a list box reports as ListOp values in the vector given to start(), and
 * replays them through apply, backward for undo and forward for redo. The constructor registers
 * the journal as the list's edit log and the destructor removes it. An edit that arrives while no
 * vector is set goes to the unrecorded callback instead. undo and redo detach the log while they
 * replay, so the replay is not recorded, and they reattach it even when a step throws.
 */
#include "undo/list_journal.h"

namespace undo {

ListJournal::ListJournal(ui::ListBox &list, std::function<void()> unrecorded)
    : list_(list), unrecorded_(std::move(unrecorded)) {
    list_.setEditLog(this);
}

ListJournal::~ListJournal() {
    list_.setEditLog(nullptr);
}

std::vector<ListOp> *ListJournal::record() {
    // When no step records, the callback (if any) is told and null comes back, so every hook below
    // drops the edit.
    if (!ops_ && unrecorded_) unrecorded_();
    return ops_;
}

void ListJournal::inserted(int index) {
    if (auto *ops = record()) ops->push_back({ListOp::Kind::Insert, index, {}, {}});
}

void ListJournal::removed(int index, ui::ListBox::Entry entry) {
    if (auto *ops = record()) ops->push_back({ListOp::Kind::Remove, index, std::move(entry), {}});
}

void ListJournal::tickToggled(int index) {
    if (auto *ops = record()) ops->push_back({ListOp::Kind::Tick, index, {}, {}});
}

void ListJournal::replaced(std::vector<ui::ListBox::Entry> before) {
    // A replace covers the whole content, so it has no index; `before` is the content that was
    // there.
    if (auto *ops = record()) ops->push_back({ListOp::Kind::Replace, -1, {}, std::move(before)});
}

void ListJournal::rangeReplaced(int index, std::vector<ui::ListBox::Entry> removed, int added) {
    if (auto *ops = record())
        ops->push_back({ListOp::Kind::Splice, index, {}, std::move(removed), added});
}

namespace {

// Applies one op forward (redo) or backward (undo). An inserted entry is held by the op
// while it is taken back; a removed one stays in the op either way.
void apply(ui::ListBox &list, ListOp &op, bool forward) {
    using K = ListOp::Kind;
    switch (op.kind) {
    case K::Insert:
    case K::Remove: {
        // True when this step puts an entry into the list: an Insert done forward or a Remove
        // taken back.
        const bool insert = (op.kind == K::Insert) == forward;
        if (insert) {
            list.insertItem(op.index, op.entry.text, op.entry.ticked);
            if (op.kind == K::Insert) op.entry = {};
        } else {
            if (op.kind == K::Insert)
                op.entry = list.entries().at(static_cast<std::size_t>(op.index));
            list.removeItem(op.index);
        }
        break;
    }
    case K::Tick:
        // Flipping the tick is its own inverse, so the same step serves both directions.
        list.setTicked(op.index, !list.ticked(op.index));
        break;
    case K::Replace:
        // The exchange puts the op's content into the list and the list's content into the op, so
        // the next apply reverses it.
        list.swapEntries(op.entries);
        break;
    case K::Splice: {
        // The same both ways: the entries in place go into the op, the op's take their place.
        const auto &all = list.entries();
        const auto from = all.begin() + op.index;
        // With index 2, count 3 and one entry held: the three entries at 2..4 are copied out, the
        // held one takes their place, and the op then holds three with count 1.
        std::vector<ui::ListBox::Entry> out(from, from + op.count);
        const int in = static_cast<int>(op.entries.size());
        list.replaceRange(op.index, op.count, std::move(op.entries));
        op.entries = std::move(out);
        op.count = in;
        break;
    }
    }
}

} // namespace

void ListJournal::undo(std::vector<ListOp> &ops) {
    // Without this, the replay would be recorded again or reported as an unrecorded edit.
    list_.setEditLog(nullptr);
    try {
        // Last first, because each op's index refers to the list as the ops before it left it.
        for (auto it = ops.rbegin(); it != ops.rend(); ++it)
            apply(list_, *it, false);
    } catch (...) {
        // Steps already applied stay applied; only the listening is restored.
        list_.setEditLog(this);
        throw;
    }
    list_.setEditLog(this);
}

void ListJournal::redo(std::vector<ListOp> &ops) {
    list_.setEditLog(nullptr);
    try {
        for (auto &op : ops)
            apply(list_, op, true);
    } catch (...) {
        list_.setEditLog(this);
        throw;
    }
    list_.setEditLog(this);
}

} // namespace undo
