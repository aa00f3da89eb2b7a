// The item file's records grouped by category: read once and kept while the file is
// unchanged on disk, so selecting a category costs what the category holds, not what the
// catalogue holds.
#pragma once

#include "platform/file_stamp.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace catalogue {

class ItemsByCategory {
  public:
    // The item file at `path`, read again when it changed on disk or `changes` (the
    // catalogue's count of its own changes) moved since it was read.
    const files::RecordFile &file(const std::string &path, unsigned long changes);

    // The record numbers (from 1, in file order) of the records of `category`, all 30
    // characters compared, of the file last given by file().
    const std::vector<std::uint32_t> &recordsOf(std::string_view category) const;

  private:
    std::optional<files::RecordFile> file_;
    files::FileStamp stamp_;
    unsigned long changes_ = 0;
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> byCategory_;
};

} // namespace catalogue
