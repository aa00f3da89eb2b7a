// The file layer's readers: text lines and fixed-length records of damaged files.
#include "fuzz/support.h"
#include "platform/files.h"

#include <cstring>

namespace {

// splitLines must drop only CR and LF, so its lines joined together equal the content with every
// CR and LF removed. joinLines must also round-trip through splitLines.
void checkLines(std::string_view content) {
    auto lines = files::splitLines(content);
    std::string joined, bare;
    for (const auto &line : lines) {
        fuzz::check(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
        joined += line;
    }
    for (char c : content)
        if (c != '\r' && c != '\n') bare += c;
    fuzz::check(joined == bare, "lines hold every byte that is not a line end");
    fuzz::check(files::splitLines(files::joinLines(lines)) == lines,
                "written lines read back the same");
}

void checkRecords(std::string_view content, std::size_t length) {
    fuzz::writeFile("records.dat", content);
    files::RecordFile file(fuzz::scratchFolder() + "records.dat", length);
    const std::size_t count = files::recordCount(content.size(), length);
    fuzz::check(file.count() == count, "a record file counts as its length says");
    fuzz::check(file.bytes().size() == count * length, "a record file holds whole records");
    // Compares only the shorter of the content and the whole-record bytes, so the check holds
    // whether the file was cut short or padded.
    const std::size_t kept = std::min(content.size(), file.bytes().size());
    fuzz::check(file.bytes().compare(0, kept, content.substr(0, kept)) == 0,
                "whole records read as stored");
    // Records are numbered from 1, and the loop reads one record past the end, so even that read
    // must return a full-length record. view is compared only inside the file.
    for (std::size_t n = 1; n <= count + 1; ++n) {
        auto record = file.read(n);
        fuzz::check(record.size() == length, "a record read is one record long");
        if (n <= count) fuzz::check(file.view(n) == record, "view and read agree");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view content(reinterpret_cast<const char *>(data), size);
    checkLines(content);

    // Any file length, also far beyond what the input holds.
    std::uint64_t bytes = 0;
    // The first eight input bytes, or fewer, set a file size; a short input leaves the high bytes
    // zero.
    std::memcpy(&bytes, data, std::min(size, sizeof bytes));
    for (std::size_t length : {1, 2, 30, 60, 2357}) {
        auto count = files::recordCount(bytes, length);
        // Either the floor or one more is accepted: 65 bytes at length 30 may count as 2 or 3.
        fuzz::check(count == bytes / length || count == bytes / length + 1,
                    "the count rounds to a neighbouring whole number");
    }
    checkRecords(content, 30);
    checkRecords(content, 60);
    return 0;
}
