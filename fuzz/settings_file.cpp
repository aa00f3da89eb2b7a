// gc32.cfg: any stored bytes load as one whole record, the fields read as the start-up
// reads them, and a record that was loaded saves and loads again unchanged.
#include "fuzz/config_includes.h"
#include "fuzz/support.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view stored(reinterpret_cast<const char *>(data), size);
    fuzz::clearScratch();
    const std::string &folder = fuzz::scratchFolder();
    // The fuzz bytes become the stored config file under the name the loader reads.
    fuzz::writeFile(config_file::FileName, stored);

    ConfigRecord record = config_file::load(folder);
    fuzz::check(record.bytes().size() == ConfigRecord::Length, "the record has its length");
    // Only the stored bytes up to the record length are compared, because longer input is cut off
    // and a shorter file leaves the rest of the record to load.
    const std::size_t n = std::min(stored.size(), ConfigRecord::Length);
    fuzz::check(record.bytes().compare(0, n, stored.substr(0, n)) == 0,
                "the stored bytes are kept as stored");
    fuzz::check(ConfigRecord::fromStored(record.bytes(), folder).bytes() == record.bytes(),
                "a whole record reads back as itself");

    for (const auto &f : ConfigRecord::fields()) {
        if (f.offset == 0) continue; // PageOffset is binary
        auto value = record.field(f.field);
        fuzz::check(value.size() == f.width, "a field is as wide as its place");
        // text::val must give a finite number for any field bytes at all.
        fuzz::check(std::isfinite(text::val(value)), "a text number reads as a number");
        (void)record.flagIs(f.field, 'Y');
    }
    const int offset = record.pageOffset();
    fuzz::check(offset >= -32768 && offset <= 32767, "PageOffset is a 16-bit number");
    ConfigRecord copy = record;
    // Writing back the value that was just read must leave every byte of the record unchanged.
    copy.setPageOffset(offset);
    fuzz::check(copy.bytes() == record.bytes(), "PageOffset writes back as it read");

    // Completes a full save and load round trip through the real file.
    config_file::save(folder, record);
    fuzz::check(config_file::load(folder).bytes() == record.bytes(),
                "a saved record loads unchanged");
    return 0;
}
