// The change of one file as the history keeps it: rebuilt exactly in both directions, and
// small when little changed, however large the file.
#include "undo/file_change.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using undo::FileChange;
using undo::FileState;

// Pads to 30 bytes, so each record fills exactly one unit of the recordLength 30 used below.
std::string record(int n) {
    std::string r = "record " + std::to_string(n);
    r.resize(30, ' ');
    return r;
}

std::string records(std::initializer_list<int> numbers) {
    std::string bytes;
    for (int n : numbers)
        bytes += record(n);
    return bytes;
}

FileState present(std::string bytes) {
    return {true, std::move(bytes)};
}

// Each case builds the change from before to after and applies it both ways, which must rebuild
// each version exactly. The fingerprints of both versions must match too. The cases with
// recordLength 0 hold line-separated text, and a missing state is the one whose first member is
// false.
TEST(FileChange, RebuildsBothVersionsExactly) {
    const FileState missing{false, ""};
    struct Case {
        const char *what;
        FileState before, after;
        std::size_t recordLength;
    } cases[] = {
        {"append", present(records({1, 2})), present(records({1, 2, 3})), 30},
        {"delete scattered", present(records({1, 2, 3, 2, 4, 2})), present(records({1, 3, 4})), 30},
        {"change in place", present(records({1, 2, 3})), present(records({1, 9, 3})), 30},
        {"changes in place far apart", present(records({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
         present(records({1, 2, 30, 4, 5, 6, 7, 8, 90, 10})), 30},
        {"reorder", present(records({4, 1, 3, 2})), present(records({1, 2, 3, 4})), 30},
        {"duplicates reordered", present(records({1, 1, 2, 1})), present(records({2, 1, 1})), 30},
        {"a short last record", present(records({1}) + "abc"), present(records({2}) + "ab"), 30},
        {"created", missing, present("Milk\r\n"), 0},
        {"removed", present("Milk\r\nTea\r\n"), missing, 0},
        {"created empty", missing, present(""), 0},
        {"lines", present("a\r\nb\r\nc\r\nd\r\n"), present("a\r\nc\r\nB\r\nd"), 0},
        {"lines sharing their ends", present("xab\nyab\n"), present("yab\nxab\nzab\n"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument is only a label here, since the states are passed directly.
        const auto change = FileChange::between("f", c.before, c.after, c.recordLength);
        EXPECT_EQ(change.after(c.before), c.after);
        EXPECT_EQ(change.before(c.after), c.before);
        EXPECT_EQ(change.fingerprintBefore(), c.before.fingerprint());
        EXPECT_EQ(change.fingerprintAfter(), c.after.fingerprint());
    }
}

TEST(FileChange, KeepsWhatChangedNotTheFile) {
    // 30000 records of 30 bytes make 900000 bytes, so any change that stored whole versions would
    // go far past the bounds below.
    std::string big;
    for (int n = 0; n < 30000; ++n)
        big += record(n);
    auto changed = [&](std::string after) {
        return FileChange::between("f", present(big), present(std::move(after)), 30).memoryUse();
    };
    std::string appended = big + record(-1);
    std::string renamed = big;
    // n runs from 100 to 29600 in steps of 500, so 60 records are replaced.
    for (int n = 100; n < 30000; n += 500)
        renamed.replace(n * 30, 30, record(-n));
    // Removes exactly record 600.
    std::string removed = big.substr(0, 600 * 30) + big.substr(601 * 30);
    EXPECT_LT(changed(appended), 1000u);
    EXPECT_LT(changed(removed), 1000u);
    EXPECT_LT(changed(renamed), 60 * 2 * 30 + 60 * 3 * 12 + 1000u);
    // Every record moved: references to the other version, less than one copy of the
    // file where both versions would be two.
    std::string reversed;
    for (int n = 29999; n >= 0; --n)
        reversed += record(n);
    // Even with every record moved, the change must stay smaller than one copy of the file.
    EXPECT_LT(changed(reversed), big.size());
}

} // namespace
