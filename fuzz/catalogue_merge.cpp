// The merge of delivered or imported ".new" catalogue files into the catalogue: nothing
// already saved is lost, every new record arrives once, the ".new" file is only read.
#include "catalogue/catalogue_files.h"
#include "catalogue/merge.h"
#include "catalogue/records.h"
#include "fuzz/support.h"
#include "platform/files.h"

#include <unordered_set>

namespace {

// Cuts the bytes into consecutive slices of `length` and drops a trailing fragment shorter than a
// record: 65 bytes at length 30 give two views, and the last 5 bytes are left out. The views point
// into `bytes`, so the string behind it must outlive them.
std::vector<std::string_view> records(std::string_view bytes, std::size_t length) {
    std::vector<std::string_view> r;
    for (std::size_t i = 0; i + length <= bytes.size(); i += length)
        r.push_back(bytes.substr(i, length));
    return r;
}

// Checks against a set of the merged records, so a record that appears twice in the source passes
// as long as it appears once in the merged set.
void checkComplete(std::string_view after, std::string_view source, std::size_t length) {
    std::unordered_set<std::string_view> present;
    for (auto r : records(after, length))
        present.insert(r);
    for (auto r : records(source, length))
        fuzz::check(present.count(r) == 1, "every new record is in the merged file");
}

void checkMerge(const char *listFile, const char *newFile, std::string_view list,
                std::string_view added, std::size_t length) {
    const std::string folder = fuzz::scratchFolder();
    fuzz::writeFile(listFile, list);
    fuzz::writeFile(newFile, added);
    // These strings own the bytes that the later record views point into, so they stay alive until
    // the end of the function.
    const std::string before = files::RecordFile(folder + listFile, length).bytes();
    const std::string source = files::RecordFile(folder + newFile, length).bytes();

    catalogue::mergeRecordFile(folder + listFile, folder + newFile, length);
    const std::string after = files::readAll(folder + listFile);
    // The new file must read back byte for byte as it was written.
    fuzz::check(files::readAll(folder + newFile) == added, "the merge leaves the new file alone");
    // Records as the catalogue reads them, a long fragment padded to a whole record.
    checkComplete(files::RecordFile(folder + listFile, length).bytes(), source, length);
    // An unchanged file returns here, because the checks below only apply to a file the merge
    // rewrote.
    if (after == list) return;
    fuzz::check(after.size() % length == 0, "a rewritten file holds whole records");
    // `before` must be an exact prefix of `after`, so every saved record keeps its offset.
    fuzz::check(after.compare(0, before.size(), before) == 0,
                "the merge keeps every record already saved, in place");

    std::unordered_set<std::string_view> appended;
    std::unordered_set<std::string_view> old;
    for (auto r : records(before, length))
        old.insert(r);
    // The part past the old records is what the merge appended. Each appended record must be
    // absent from the old records and must not repeat among the appended ones.
    for (auto r : records(std::string_view(after).substr(before.size()), length)) {
        fuzz::check(old.count(r) == 0, "an appended record was not there before");
        fuzz::check(appended.insert(r).second, "each record is appended once");
    }
    // If newRecords finds nothing to add from the source, a second merge would leave the file as
    // it is.
    fuzz::check(catalogue::newRecords(after, source, length).empty(),
                "merging the same file again adds nothing");
}

} // namespace

// The input is split into four parts: parts 0 and 1 are the category list and its new file, and
// parts 2 and 3 are the item pair. The scratch folder is cleared first so that no file from the
// previous input is left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    auto parts = fuzz::splitInput(data, size, 4);
    fuzz::clearScratch();
    checkMerge(catalogue::CategoryFile, catalogue::CategoryNewFile, parts[0], parts[1],
               catalogue::CategoryRecordLength);
    checkMerge(catalogue::ItemFile, catalogue::ItemNewFile, parts[2], parts[3],
               catalogue::ItemRecordLength);
    return 0;
}
