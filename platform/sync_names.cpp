/*
 * Recognises sync tools' own files by name alone: conflictCopyOf turns a conflict-copy name back
 * into the name it copies, and isSyncToolFile adds the temporary-file patterns on top of that.
 */
#include "platform/sync_names.h"

namespace sync_names {

namespace {

constexpr std::string_view SyncConflict = ".sync-conflict-";
constexpr std::string_view ConflictedCopy = " (conflicted copy";

bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

} // namespace

std::optional<std::string> conflictCopyOf(std::string_view name) {
    // "<stem>.sync-conflict-<date>-<time>-<device><.ext>"
    if (auto at = name.find(SyncConflict); at != std::string_view::npos && at > 0) {
        const auto rest = name.substr(at + SyncConflict.size());
        const auto dot = rest.find('.');
        std::string original(name.substr(0, at));
        if (dot != std::string_view::npos) original += rest.substr(dot);
        return original;
    }
    // "<stem> (conflicted copy <anything>)<.ext>"
    if (auto at = name.find(ConflictedCopy); at != std::string_view::npos && at > 0) {
        const auto close = name.find(')', at);
        // A name with the marker but no closing parenthesis after it counts as no conflict copy at
        // all.
        if (close == std::string_view::npos) return std::nullopt;
        std::string original(name.substr(0, at));
        original += name.substr(close + 1);
        return original;
    }
    return std::nullopt;
}

bool isSyncToolFile(std::string_view name) {
    if (conflictCopyOf(name)) return true;
    if (startsWith(name, ".syncthing.") && endsWith(name, ".tmp")) return true;
    if (startsWith(name, "~syncthing~") && endsWith(name, ".tmp")) return true;
    if (endsWith(name, ".part")) return true; // a download in progress
    return false;
}

} // namespace sync_names
