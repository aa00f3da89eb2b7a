// The names the file-sync tools give their own files in a synced folder: conflict copies,
// temporary files of a transfer in progress. They are never data of the application: no
// list or recipe is listed from them and they never make the application reload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sync_names {

// Whether a file name (without its folder) is one of a sync tool's own files.
bool isSyncToolFile(std::string_view name);

// For a conflict copy ("List.sync-conflict-20261213-101500-ABCDEF1.gcl",
// "List (conflicted copy 2026-12-13 101500).gcl"), the name of the file it is a copy of
// ("List.gcl"); nothing for any other name.
std::optional<std::string> conflictCopyOf(std::string_view name);

} // namespace sync_names
