/*
 * Rewrites fixed-length record files as a whole. A filtered copy or new content goes to a work
 * copy, which is then renamed over the file. A merge instead appends the records the target lacks
 * and writes the target in place. Counting uses the file length alone.
 */
#include "catalogue/catalogue_files.h"

#include "catalogue/merge.h"
#include "platform/files.h"

namespace catalogue {

void replaceThroughWorkCopy(const std::string &path, const std::string &workPath,
                            std::string_view content) {
    files::writeAtomic(workPath, content);
    files::rename(workPath, path);
}

void rewriteWithout(const std::string &path, const std::string &workPath, std::size_t recordLength,
                    const std::function<bool(std::string_view record)> &drop) {
    files::RecordFile file(path, recordLength);
    std::string kept;
    // Reserved for the case where no record is dropped.
    kept.reserve(file.bytes().size());
    // RecordFile numbers its records from 1, so the loop runs from 1 to count inclusive.
    for (std::size_t n = 1; n <= file.count(); ++n) {
        auto record = file.view(n);
        if (!drop(record)) kept.append(record);
    }
    replaceThroughWorkCopy(path, workPath, kept);
}

void mergeRecordFile(const std::string &targetPath, const std::string &sourcePath,
                     std::size_t recordLength) {
    files::RecordFile target(targetPath, recordLength);
    files::RecordFile source(sourcePath, recordLength);
    std::string appended = newRecords(target.bytes(), source.bytes(), recordLength);
    // With nothing new, the target is not even rewritten.
    if (appended.empty()) return;
    // Written to the target itself, with no work copy; the old bytes come first, so existing
    // records keep their places.
    files::writeAtomic(targetPath, target.bytes() + appended);
}

std::size_t countRecords(const std::string &path, std::size_t recordLength) {
    files::ensureExists(path);
    // No record is read; the count follows from the length alone.
    return files::recordCount(files::length(path), recordLength);
}

} // namespace catalogue
