#include "platform/own_replacements.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace files {

namespace {

constexpr std::size_t Kept = 64;

std::mutex guard;
// Each replacement's folder stamps, before and after, the newest last.
std::deque<std::pair<FileStamp, FileStamp>> steps;

} // namespace

OwnReplacement::OwnReplacement(const std::string &fileSystemFolder)
    : folder_(fileSystemFolder), before_(FileStamp::of(fileSystemFolder)) {}

void OwnReplacement::done() {
    const FileStamp after = FileStamp::of(folder_);
    if (after == before_) return;
    std::lock_guard lock(guard);
    steps.emplace_back(before_, after);
    if (steps.size() > Kept) steps.pop_front();
}

bool onlyOwnReplacements(const FileStamp &from, const FileStamp &to) {
    std::lock_guard lock(guard);
    FileStamp at = from;
    // Stamps only move forward (the time of a change can not be set back), so a chain
    // has at most one step from each stamp, and no more steps than are kept.
    for (std::size_t hops = 0; hops <= steps.size(); ++hops) {
        if (at == to) return true;
        auto next = std::find_if(steps.begin(), steps.end(),
                                 [&](const auto &step) { return step.first == at; });
        if (next == steps.end()) return false;
        at = next->second;
    }
    return false;
}

} // namespace files
