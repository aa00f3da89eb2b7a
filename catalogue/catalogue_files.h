// Whole-file operations on the catalogue files that several commands share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace catalogue {

// Replaces `path` with `content` by way of its work copy: the work copy is written
// completely and then renamed over the file, so the file is always either the old or
// the new one, never missing or half written.
void replaceThroughWorkCopy(const std::string &path, const std::string &workPath,
                            std::string_view content);

// Rewrites a record file without the records for which `drop` is true; the kept records
// stand one after another in their old order.
void rewriteWithout(const std::string &path, const std::string &workPath, std::size_t recordLength,
                    const std::function<bool(std::string_view record)> &drop);

// Appends to `targetPath` the records of `sourcePath` that it does not hold yet (see
// newRecords). A missing file of either name is created empty.
void mergeRecordFile(const std::string &targetPath, const std::string &sourcePath,
                     std::size_t recordLength);

// The record count of a file, creating it empty when missing.
std::size_t countRecords(const std::string &path, std::size_t recordLength);

} // namespace catalogue
