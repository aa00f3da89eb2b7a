// What the main window shows that a command may change, beyond today's list entries and
// the data files: the remembered selection, the current entries, texts, status line,
// menu marks and the run's globals. The history of changes captures it before and after
// each step and puts it back on undo and redo. The catalogue and recipe lists are read
// again from their files; the item list, which may show a category as it was when last
// loaded, is kept, shared between captures while it does not change.
#pragma once

#include "undo/history.h"

#include <memory>

class MainScreen;

class ScreenMemory : public undo::Screen {
  public:
    explicit ScreenMemory(MainScreen &screen) : s_(screen) {}
    std::shared_ptr<const State> capture() override;
    void restore(const State &state, const State &leaving) override;

  private:
    struct Memory;
    MainScreen &s_;
    std::shared_ptr<const Memory> last_;
};
