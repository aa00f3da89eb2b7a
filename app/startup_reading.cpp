#include "app/startup_reading.h"

#include "platform/files.h"
#include "platform/folder_scan.h"

#include <system_error>

namespace {

// Runs `work` on a thread of its own, or when no thread can be had, where its result is
// asked for.
template <typename Work> auto aside(const Work &work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, work);
    }
}

} // namespace

StartupReading::StartupReading(const std::string &dataFolder, const std::string &listFile,
                               const std::string &itemFile)
    : folder_(aside([dataFolder]() -> std::optional<recipes::RecipeListing::Prepared> {
          // Recipes and lists an earlier version named in Windows-1252 bytes take their
          // UTF-8 names, so they are listed and found under the names they were given.
          auto scan = files::scanFolder(dataFolder, true);
          if (files::renameWindows1252Names(scan, {"*.rcp", "*.txt", "*.gcl"}) != 0)
              return std::nullopt;
          return recipes::RecipeListing::prepare(std::move(scan));
      })),
      list_(aside([listFile] { return shopping_list::readListFile(listFile); })),
      items_(aside([itemFile]() -> std::optional<catalogue::ItemsByCategory::Reading> {
          // A missing file is left to the first category click, which makes it and
          // reports a failure to.
          if (!files::exists(itemFile)) return std::nullopt;
          return catalogue::ItemsByCategory::read(itemFile);
      })) {}

std::optional<recipes::RecipeListing::Prepared> StartupReading::folder() {
    return folder_.get();
}

std::optional<shopping_list::ListFileReading> StartupReading::list() {
    try {
        return list_.get();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<catalogue::ItemsByCategory::Reading> StartupReading::items() {
    try {
        return items_.get();
    } catch (...) {
        return std::nullopt;
    }
}
