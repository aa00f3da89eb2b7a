// Files of fixed-length records.
#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using detail::directoryOf;
using detail::Fd;

// Rounds bytes / recordLength to the nearest whole count, a half going to the even one: with
// 100-byte records, 249 bytes give 2, 251 give 3, 250 give 2 and 350 give 4.
std::size_t recordCount(std::uint64_t bytes, std::size_t recordLength) {
    auto whole = static_cast<std::size_t>(bytes / recordLength);
    auto rest = static_cast<std::size_t>(bytes % recordLength);
    if (rest * 2 > recordLength) return whole + 1;
    if (rest * 2 == recordLength && rest != 0 && whole % 2 == 1) return whole + 1;
    return whole;
}

bool readRecords(const std::string &path, std::size_t recordLength, std::string &into) {
    ensureExists(path);
    const auto size = length(path);
    // The size is checked before anything is read, so an oversized file is refused without being
    // loaded.
    if (size > static_cast<std::uint64_t>(MaxRecords) * recordLength)
        throw FileError(err::BadFileFormat,
                        "Bad file format: " + path + " is damaged: its " +
                            text::number(static_cast<long long>(size)) +
                            " bytes are far more than a catalogue holds (at most " +
                            text::number(static_cast<long long>(MaxRecords)) +
                            " records). It is left as it is.");
    readAllInto(path, into);
    // A damaged file's partial last record reads as what is there padded with spaces;
    // a fragment too short to count as a record is not one.
    const std::size_t whole = recordCount(into.size(), recordLength) * recordLength;
    // False when the read length was not a whole number of records and the tail was padded up or
    // cut off.
    const bool exact = whole == into.size();
    into.resize(whole, ' ');
    return exact;
}

RecordFile::RecordFile(std::string path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {
    // Whether the file was exact is not kept; data_ always holds whole records.
    readRecords(path_, recordLength_, data_);
}

// Records are numbered from 1; a record past the end of the data reads as spaces.
std::string RecordFile::read(std::size_t n) const {
    std::size_t offset = (n - 1) * recordLength_;
    std::string r;
    if (offset < data_.size()) r = data_.substr(offset, recordLength_);
    r.resize(recordLength_, ' ');
    return r;
}

// Unlike read, this does not pad, and the view points into data_, so a write that grows data_
// invalidates it.
std::string_view RecordFile::view(std::size_t n) const {
    return std::string_view(data_).substr((n - 1) * recordLength_, recordLength_);
}

void RecordFile::write(std::size_t n, std::string_view record) {
    std::size_t offset = (n - 1) * recordLength_;
    std::string rec = std::string(record.substr(0, recordLength_));
    rec.resize(recordLength_, ' ');
    // Writing past the end grows data_ to end at this record; records skipped between the old end
    // and n hold zero bytes.
    if (data_.size() < offset + recordLength_) data_.resize(offset + recordLength_, '\0');
    data_.replace(offset, recordLength_, rec);
}

} // namespace files
