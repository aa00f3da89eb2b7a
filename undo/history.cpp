/*
 * Runs each data-changing command as one step and takes steps back or forward. While the command
 * runs, a FileWatch observer notes each file's first content and the last bytes a writer reported.
 * When the command ends, a FileChange is built for each file that differs, and the step goes onto
 * done_ along with screen captures taken before and after. Undo and redo first check every file
 * against the fingerprints the step kept. They then build all new contents in memory and only
 * after that write, remove, replay the list journal and restore the screen. The applying_ and
 * recording_ flags keep nested calls and list callbacks from starting a second step or clearing
 * the history.
 */
#include "undo/history.h"

#include "platform/files.h"

#include <map>

namespace undo {

struct History::Step {
    std::string caption;
    std::vector<FileChange> files;
    std::vector<ListOp> list;
    std::shared_ptr<const Screen::State> before, after;

    // Sums the step's own size, its caption, its file changes, its list operations and entries,
    // and both screen states.
    std::size_t memoryUse() const {
        std::size_t n = sizeof(*this) + caption.capacity();
        for (const auto &f : files)
            n += f.memoryUse();
        for (const auto &op : list) {
            n += sizeof(op) + op.entry.text.capacity();
            for (const auto &e : op.entries)
                n += sizeof(e) + e.text.capacity();
        }
        // States are shared with the neighbouring steps; counted here in full.
        if (before) n += before->memoryUse();
        if (after) n += after->memoryUse();
        return n;
    }
};

// Keeps what each file held before the command first changed it, and what it holds after
// the command when the writer told so: bytes the writer holds are shared, not read again.
class History::FileWatch : public files::ChangeObserver {
  public:
    struct Seen {
        FileState read;            // read from the file, when the writer did not tell
        files::SharedBytes before; // told by the writer
        files::SharedBytes after;  // told by the writer, and no change came after it
        FileChange::Version beforeVersion() const {
            return before ? FileChange::Version{true, *before}
                          : FileChange::Version{read.exists, read.bytes};
        }
    };
    std::map<std::string, Seen> seen;

    void beforeChange(const std::string &path) override {
        auto it = seen.find(path);
        // Emplaces only when the path is absent, so the first read, taken before the command's
        // first write, stays the old content.
        if (it == seen.end()) it = seen.emplace(path, Seen{FileState::read(path), {}, {}}).first;
        // A change the writer does not report may follow, so any reported after is stale and
        // finish must read the file again.
        it->second.after.reset();
    }
    void changing(const std::string &path, const files::SharedBytes &before,
                  const files::SharedBytes &after) override {
        auto it = seen.find(path);
        // On first sighting, uses the writer's before bytes when given, else reads the file; later
        // calls only replace the after.
        if (it == seen.end()) {
            Seen s;
            if (before)
                s.before = before;
            else
                s.read = FileState::read(path);
            it = seen.emplace(path, std::move(s)).first;
        }
        it->second.after = after;
    }
};

History::History(Screen &screen, ui::ListBox &list, platform::Dialogs &dialogs, FileRules rules)
    : screen_(screen), journal_(list,
                                [this] {
                                    // Fires when the list changes; it is ignored while a step is
                                    // applied, and it clears only when there is something to lose.
                                    if (!applying_ && (canUndo() || canRedo()))
                                        clear("today's list changed outside the history");
                                }),
      dialogs_(dialogs), rules_(std::move(rules)) {}

History::~History() = default;

void History::record(const std::string &caption, const std::function<void()> &command) {
    // A nested command, or one run while a step is applied, adds its changes to the step already
    // under way.
    if (recording_ || applying_) return command(); // part of the step already recording
    auto step = std::make_unique<Step>();
    step->caption = caption;
    step->before = screen_.capture();
    FileWatch watch;
    auto finish = [&] {
        journal_.stop();
        recording_ = false;
        for (auto &[path, seen] : watch.seen) {
            FileState read;
            FileChange::Version now{true, {}};
            if (seen.after) {
                now.bytes = *seen.after;
            } else {
                read = FileState::read(path);
                now = {read.exists, read.bytes};
            }
            auto old = seen.beforeVersion();
            // Files written back to exactly what they held are left out of the step.
            if (now.exists == old.exists && now.bytes == old.bytes) continue;
            // When the before bytes equal the bytes last reported as an after, the fingerprint
            // kept then is reused instead of hashing them again.
            if (seen.before && seen.before == lastAfter_.bytes) old.fingerprint = lastAfter_.value;
            step->files.push_back(FileChange::between(path, old, now, rules_.recordLength(path),
                                                      rules_.mirrored(path)));
            if (seen.after) lastAfter_ = {seen.after, step->files.back().fingerprintAfter()};
        }
        // A command that changed nothing leaves both stacks untouched, including the steps that
        // could be redone.
        if (step->files.empty() && step->list.empty()) return;
        step->after = screen_.capture();
        undone_.clear();
        done_.push_back(std::move(step));
        // Drops the oldest steps: a 101st step forgets the first one.
        while (done_.size() > Limit)
            done_.pop_front();
        endedBecause_.clear();
        changed.emit();
    };
    {
        // Observation covers only the command itself, so the reads finish makes are not seen as
        // changes.
        files::ObservedChanges observing(watch);
        recording_ = true;
        journal_.start(step->list);
        try {
            command();
        } catch (...) {
            // What did change before the failure can still be taken back.
            try {
                // A failure inside finish is swallowed so that the command's own exception is the
                // one rethrown.
                finish();
            } catch (...) {
            }
            throw;
        }
    }
    finish();
}

std::string History::undoCaption() const {
    return canUndo() ? done_.back()->caption : "";
}

std::string History::redoCaption() const {
    return canRedo() ? undone_.back()->caption : "";
}

bool History::apply(Step &step, bool forward) {
    // Every file must be as the step left it (or found it, going forward); the new
    // contents are all made in memory before any file is touched.
    std::vector<files::FileContent> writes;
    std::vector<std::string> removals;
    for (const auto &change : step.files) {
        FileState now = FileState::read(change.path());
        const auto expected = forward ? change.fingerprintBefore() : change.fingerprintAfter();
        // Mirrored files skip the check and are written whole, whatever they hold now.
        if (!change.whole() && now.fingerprint() != expected) {
            // When the path has no '/', rfind returns npos and npos + 1 wraps to 0, so the whole
            // path is used.
            const std::string name = change.path().substr(change.path().rfind('/') + 1);
            dialogs_.message({"The file " + name +
                                  " has been changed since, outside Grocella!'s own commands, so "
                                  "the changes before it can no longer be taken back or done "
                                  "again.\r\n\r\nUndo and Redo begin afresh from here.",
                              forward ? "Redo" : "Undo", platform::Buttons::OK,
                              platform::Icon::Exclamation, 1});
            clear("the file " + name + " changed outside the history");
            return false;
        }
        FileState target = forward ? change.after(now) : change.before(now);
        if (target.exists)
            writes.push_back({change.path(), std::move(target.bytes)});
        else
            removals.push_back(change.path());
    }
    // Set before any write so that list callbacks caused by the replay do not clear the history;
    // Reset lowers the flag again even if a write throws.
    applying_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{applying_};
    // A failing write leaves every file as it was, and the history too.
    // One file is forced to disk alone; several together, so none changes unless all can.
    if (writes.size() == 1)
        files::writeAtomic(writes[0].path, writes[0].content);
    else if (!writes.empty())
        files::writeAtomicBatch(writes);
    // Removals run only after every write has succeeded.
    for (const auto &path : removals)
        files::removeIfExists(path);
    if (onFilesPutBack) {
        std::vector<std::string> paths = removals;
        for (const auto &w : writes)
            paths.push_back(w.path);
        onFilesPutBack(paths);
    }
    if (forward) {
        journal_.redo(step.list);
        // The screen is given the state to show and the state the step is leaving, so unrelated
        // changes stay.
        screen_.restore(*step.after, *step.before);
    } else {
        journal_.undo(step.list);
        screen_.restore(*step.before, *step.after);
    }
    return true;
}

void History::undo() {
    if (!canUndo()) return;
    Step &step = *done_.back();
    // On failure apply has already cleared both stacks, so nothing is moved.
    if (!apply(step, false)) return;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    changed.emit();
}

void History::redo() {
    if (!canRedo()) return;
    Step &step = *undone_.back();
    if (!apply(step, true)) return;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    changed.emit();
}

void History::clear(const std::string &reason) {
    endedBecause_ = reason;
    // An empty history still records the reason but emits nothing.
    if (done_.empty() && undone_.empty()) return;
    done_.clear();
    undone_.clear();
    changed.emit();
}

// Screen states shared by neighbouring steps are counted once per step, so the total can exceed
// the real use.
std::size_t History::memoryUse() const {
    std::size_t n = 0;
    for (const auto &s : done_)
        n += s->memoryUse();
    for (const auto &s : undone_)
        n += s->memoryUse();
    return n;
}

} // namespace undo
