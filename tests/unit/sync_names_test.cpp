// The file names sync tools give their own files, and the settings paths of a data folder
// that lies elsewhere on another computer.
#include "platform/sync_names.h"
#include "settings/moved_paths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SyncNames, ToolFilesAndConflictCopies) {
    struct Case {
        const char *name;
        bool toolFile;
        const char *copyOf; // nullptr: not a conflict copy
    };
    const Case cases[] = {
        {"My Shopping List.gcl", false, nullptr},
        {"My Shopping List.sync-conflict-20261213-101500-ABCDEF1.gcl", true,
         "My Shopping List.gcl"},
        {"Soup.sync-conflict-20261213-101500-ABCDEF1.rcp", true, "Soup.rcp"},
        {"Party (conflicted copy 2026-12-13 101500).gcl", true, "Party.gcl"},
        {".syncthing.Soup.rcp.tmp", true, nullptr},
        {"~syncthing~Soup.rcp.tmp", true, nullptr},
        {"Soup.rcp.part", true, nullptr},
        {"Soup.rcp", false, nullptr},
        {"Sync conflict soup.rcp", false, nullptr},
        {".syncthing.rcp", false, nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sync_names::isSyncToolFile(c.name), c.toolFile) << c.name;
        const auto copy = sync_names::conflictCopyOf(c.name);
        EXPECT_EQ(copy.has_value(), c.copyOf != nullptr) << c.name;
        if (copy && c.copyOf) {
            EXPECT_EQ(*copy, c.copyOf) << c.name;
        }
    }
}

TEST(MovedPaths, FoundInThisDataFolder) {
    const std::set<std::string> here = {"/home/bob/groc/graphics/top.gif",
                                        "/home/bob/groc/graphics/", "/home/bob/groc/top.gif",
                                        "/srv/pics/side.gif"};
    auto exists = [&](const std::string &p) { return here.count(p) != 0; };
    const std::string data = "/home/bob/groc/";
    struct Case {
        const char *stored, *found;
    };
    const Case cases[] = {
        // the longest tail that exists here wins over a shorter one
        {"/home/ann/Sync/groc/graphics/top.gif", "/home/bob/groc/graphics/top.gif"},
        {"/home/ann/Sync/groc/graphics/", "/home/bob/groc/graphics/"},
        {"/srv/pics/side.gif", "/srv/pics/side.gif"},                     // exists: kept
        {"/home/ann/elsewhere/none.gif", "/home/ann/elsewhere/none.gif"}, // found nowhere
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(moved_paths::findInDataFolder(c.stored, data, exists), c.found) << c.stored;
}

} // namespace
