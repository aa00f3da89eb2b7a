// The history of changes of one running application: each command that changes data
// runs as one step with a caption ("Clear List", "Delete Item"); the step keeps what the
// command changed in files (see FileChange), what it did to today's list (see
// ListJournal) and what the window showed before and after. Undo takes the last step
// back, redo does it again; files are rewritten atomically, and a step whose files are
// no longer as it left them is not applied: the history ends instead, since taking it
// back would throw away what changed them.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "undo/file_change.h"
#include "undo/list_journal.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace undo {

// What the window shows that a command may change, apart from today's list entries and
// the files: captured before and after each step and put back by undo and redo.
class Screen {
  public:
    struct State {
        virtual ~State() = default;
        virtual std::size_t memoryUse() const = 0;
    };
    virtual ~Screen() = default;
    virtual std::shared_ptr<const State> capture() = 0;
    // Puts back what differs between `state` and `leaving`, the state the step left (or
    // found, going forward): what changed since for other reasons stays.
    virtual void restore(const State &state, const State &leaving) = 0;
};

class History {
  public:
    // Steps kept; older ones are forgotten.
    static constexpr std::size_t Limit = 100;
    struct FileRules {
        // The record length of a file's fixed records, 0 for a text file of lines.
        std::function<std::size_t(const std::string &path)> recordLength;
        // A file that only ever holds a save of what the window holds (today's list):
        // saved again by itself after a step, so undo and redo put back its whole content
        // without asking whether it is still what the step left.
        std::function<bool(const std::string &path)> mirrored;
    };

    History(Screen &screen, ui::ListBox &list, platform::Dialogs &dialogs, FileRules rules);

    // After an undo or redo, with the files it wrote or removed.
    std::function<void(const std::vector<std::string> &paths)> onFilesPutBack;
    ~History();
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    // Runs `command` as one step. What it changed is kept under `caption`, also when it
    // fails part way; a command that changed nothing leaves the history as it was, and
    // one that changed something drops the steps that could be done again.
    void record(const std::string &caption, const std::function<void()> &command);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The caption of the step undo or redo would apply; empty when none.
    std::string undoCaption() const;
    std::string redoCaption() const;
    void undo();
    void redo();

    // Ends the history: no step can be undone or done again any more. Called whenever
    // data changes in a way no step recorded (a file rewritten by another program, the
    // list loaded again from disk); `reason` says why, for the help and the tests.
    void clear(const std::string &reason);
    const std::string &endedBecause() const { return endedBecause_; }

    std::size_t steps() const { return done_.size(); }
    // Bytes of memory the steps hold.
    std::size_t memoryUse() const;

    // After every change of the history (a step, undo, redo, clear).
    ui::Signal<> changed;

  private:
    struct Step;
    class FileWatch;
    // Applies a step backward (undo) or forward; false when its files are not as expected.
    bool apply(Step &step, bool forward);

    Screen &screen_;
    ListJournal journal_;
    platform::Dialogs &dialogs_;
    FileRules rules_;
    std::deque<std::unique_ptr<Step>> done_;
    std::vector<std::unique_ptr<Step>> undone_;
    // The fingerprint of the bytes a writer last told as a file's new content: the next
    // step usually begins from those very bytes and need not fingerprint them again. They
    // are held, so nobody can reuse their memory for other bytes meanwhile.
    struct KnownFingerprint {
        files::SharedBytes bytes;
        std::uint64_t value = 0;
    } lastAfter_;
    bool recording_ = false;
    bool applying_ = false;
    std::string endedBecause_;
};

} // namespace undo
