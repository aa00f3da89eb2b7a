/*
 * Exercises the platform file layer in the test folder `dir`. It covers reading missing files as
 * empty, replacing whole files atomically, fixed-length record files, record counts rounded half
 * to even, splitting and joining lines, listing folders, and errors that carry a number and the
 * path. Failures are forced by passing writeAtomicWith and writeAtomicBatchWith a write call from
 * failingAfter, which stops after a byte limit as a full disk does. After each write, names()
 * checks that no temporary file was left beside the targets. Permission tests give root up in a
 * forked child, because root writes whatever the permissions say.
 */
#include "platform/files.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FilesTest : public TempFolderTest {
  protected:
    // Lists every entry directly in `dir`, files and folders alike, by bare name and sorted, so a
    // test can compare it with a fixed vector; a leftover temporary shows up as an extra name.
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        for (const auto &e : fs::directory_iterator(dir))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(FilesTest, EnsureExistsCreatesEmptyAndKeepsContent) {
    const std::string path = dir + "category.lst";
    // On a missing file ensureExists creates it empty; the second call below shows that on an
    // existing file it keeps the content.
    files::ensureExists(path);
    EXPECT_TRUE(files::exists(path));
    EXPECT_EQ(files::length(path), 0u);

    files::writeAtomic(path, "abc");
    files::ensureExists(path);
    EXPECT_EQ(files::readAll(path), "abc");
}

TEST_F(FilesTest, MissingFilesReadAsEmpty) {
    EXPECT_EQ(files::readAll(dir + "none.lst"), "");
    EXPECT_EQ(files::length(dir + "none.lst"), 0u);
    EXPECT_TRUE(files::readLines(dir + "none.gcl").empty());
    EXPECT_NO_THROW(files::removeIfExists(dir + "none.lst"));
}

TEST_F(FilesTest, HoldsExactlyComparesEveryByte) {
    const std::string path = dir + "list.gcl";
    const std::string big(200000, 'x'); // more than one read's worth
    struct Case {
        const char *what;
        std::string onDisk, content;
        bool holds;
    };
    // The differing byte is the very last one, at index 199999, so a comparison that stopped
    // before the end would wrongly answer true.
    const std::vector<Case> cases = {
        {"the same bytes", big, big, true},
        {"one byte differs near the end", big, big.substr(0, big.size() - 1) + "y", false},
        {"shorter", big.substr(1), big, false},
        {"longer", big + "x", big, false},
        {"both empty", "", "", true},
    };
    for (const auto &c : cases) {
        files::writeAtomic(path, c.onDisk);
        EXPECT_EQ(files::holdsExactly(path, c.content), c.holds) << c.what;
    }
    // A missing file does not hold even the empty content, so absence and emptiness give different
    // answers, while a folder raises FileError instead of answering false.
    EXPECT_FALSE(files::holdsExactly(dir + "none.gcl", ""));
    fs::create_directory(dir + "folder.gcl");
    EXPECT_THROW(files::holdsExactly(dir + "folder.gcl", ""), files::FileError);
}

TEST(RecordCount, RoundsHalfToEven) {
    struct Case {
        std::uint64_t bytes;
        std::size_t length;
        std::size_t count;
    };
    const Case cases[] = {
        {0, 30, 0},  {90, 30, 3},  {120, 60, 2}, {45, 30, 2}, {15, 30, 0},
        {75, 30, 2}, {105, 30, 4}, {14, 30, 0},  {16, 30, 1}, {40, 30, 1},
        {50, 30, 2}, {150, 60, 2}, {90, 60, 2},  {30, 60, 0}, {6000000, 60, 100000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::recordCount(c.bytes, c.length), c.count) << c.bytes << "/" << c.length;
}

TEST_F(FilesTest, RecordFileReadsPartialLastRecordPaddedWithSpaces) {
    const std::string path = dir + "category.lst";
    // Two whole records and 20 bytes of a third: 80/30 rounds to 3 records.
    files::writeAtomic(path, std::string(30, 'a') + std::string(30, 'b') + std::string(20, 'c'));
    files::RecordFile file(path, 30);
    ASSERT_EQ(file.count(), 3u);
    // Records are numbered from 1, and read and view give the same bytes for a whole record.
    EXPECT_EQ(file.read(1), std::string(30, 'a'));
    EXPECT_EQ(file.view(2), std::string(30, 'b'));
    // The third record has only 20 bytes on disk and comes back filled to the record length of 30
    // with spaces.
    EXPECT_EQ(file.view(3), std::string(20, 'c') + std::string(10, ' '));
    EXPECT_EQ(file.read(4), std::string(30, ' ')); // beyond the end
    // Reading changes nothing on disk.
    EXPECT_EQ(files::length(path), 80u);
}

TEST_F(FilesTest, RecordFileCreatesMissingFileAndSavesWholeRecords) {
    const std::string path = dir + "std_item.lst";
    {
        // Opening a RecordFile on a missing path creates the file, which starts with no records.
        files::RecordFile file(path, 60);
        EXPECT_TRUE(files::exists(path));
        EXPECT_EQ(file.count(), 0u);
        file.append("Dairy");
        file.append(std::string(70, 'x')); // cut to the record length
        // write(1, ...) overwrites the first record, the appended "Dairy", and pads the shorter
        // name to 60 bytes.
        file.write(1, "Bakery");
        // save writes whole records only: two records of 60 give the 120 bytes checked below.
        file.save();
    }
    files::RecordFile again(path, 60);
    ASSERT_EQ(again.count(), 2u);
    EXPECT_EQ(again.read(1), "Bakery" + std::string(54, ' '));
    EXPECT_EQ(again.read(2), std::string(60, 'x'));
    EXPECT_EQ(files::length(path), 120u);
}

TEST_F(FilesTest, WriteAtomicReplacesContent) {
    const std::string path = dir + "gc32.cfg";
    files::writeAtomic(path, "old");
    files::writeAtomic(path, "new content");
    EXPECT_EQ(files::readAll(path), "new content");
    // Only the target remains, so the replacement left no temporary in the folder.
    EXPECT_EQ(names(), std::vector<std::string>{"gc32.cfg"});
}

// A write call that accepts `limit` bytes in chunks, then fails as a full disk does.
files::WriteCall failingAfter(std::size_t limit) {
    // The counter sits on the heap and is shared by every copy of the returned function, so
    // successive calls see the running total.
    auto written = std::make_shared<std::size_t>(0);
    return [written, limit](int fd, const char *data, std::size_t size) -> long {
        if (*written >= limit) {
            errno = ENOSPC;
            return -1;
        }
        // Each call writes at most 7 bytes, so the writer has to loop over short writes; with
        // limit 20 the calls write 7, 7 and 6 bytes, then fail with ENOSPC.
        std::size_t n = std::min({size, limit - *written, std::size_t{7}});
        long r = ::write(fd, data, n);
        // Only bytes the system reports as written count towards the limit; an error result leaves
        // the total unchanged.
        if (r > 0) *written += static_cast<std::size_t>(r);
        return r;
    };
}

TEST_F(FilesTest, FailedWriteLeavesOldFileAndNoTemporary) {
    const std::string path = dir + "My Shopping List.gcl";
    // The old content holds a non-ASCII byte and CR LF line ends, so the restore check below
    // compares byte for byte.
    const std::string old = "Dairy\xB0 Milk\r\nBakery\xB0 Bread\r\n";
    files::writeAtomic(path, old);
    const std::string bigger(5000, 'z');

    // Limit 0 fails on the first call, 1 and 20 fail partway, and 4999 fails one byte short of the
    // 5000 to write.
    for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{20}, std::size_t{4999}}) {
        try {
            files::writeAtomicWith(path, bigger, failingAfter(limit));
            ADD_FAILURE() << "no error after " << limit << " bytes";
        } catch (const files::FileError &e) {
            // A write failing with ENOSPC surfaces as err::DiskFull, and the description names the
            // target path.
            EXPECT_EQ(e.number(), files::err::DiskFull);
            EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
        }
        EXPECT_EQ(files::readAll(path), old) << "after " << limit << " bytes";
        EXPECT_EQ(names(), std::vector<std::string>{"My Shopping List.gcl"});
    }

    // The same write with room enough succeeds.
    files::writeAtomicWith(path, bigger, failingAfter(bigger.size()));
    EXPECT_EQ(files::readAll(path), bigger);
}

TEST_F(FilesTest, FailedFirstWriteCreatesNothing) {
    const std::string path = dir + "export.txt";
    // With no old file, failing after 2 of the 4 bytes must leave neither the target nor a
    // temporary.
    EXPECT_THROW(files::writeAtomicWith(path, "data", failingAfter(2)), files::FileError);
    EXPECT_TRUE(names().empty());
}

TEST_F(FilesTest, ErrorsCarryNumberAndNameTheFile) {
    const std::string missingFolder = dir + "no such folder/category.lst";
    // Runs `action`, fails the test when nothing is thrown, and otherwise checks both the error
    // number and that the description contains `path`.
    auto expectError = [](auto action, int number, const std::string &path) {
        try {
            action();
            ADD_FAILURE() << "no error for " << path;
        } catch (const files::FileError &e) {
            EXPECT_EQ(e.number(), number) << e.description();
            EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
        }
    };
    // A missing parent folder gives PathNotFound; removing or renaming a missing file gives
    // FileNotFound, naming the source path.
    expectError([&] { files::writeAtomic(missingFolder, "x"); }, files::err::PathNotFound,
                missingFolder);
    expectError([&] { files::ensureExists(missingFolder); }, files::err::PathNotFound,
                missingFolder);
    expectError([&] { files::remove(dir + "gone.tmp"); }, files::err::FileNotFound,
                dir + "gone.tmp");
    expectError([&] { files::rename(dir + "gone.tmp", dir + "x.lst"); }, files::err::FileNotFound,
                dir + "gone.tmp");
    // A folder where a file is expected cannot be opened as one.
    fs::create_directory(dir + "sub");
    EXPECT_THROW(files::readAll(dir + "sub"), files::FileError);
}

TEST_F(FilesTest, RenameReplacesTarget) {
    files::writeAtomic(dir + "category.tmp", "new");
    files::writeAtomic(dir + "category.lst", "old");
    // rename replaces an existing target instead of refusing, and the source name is gone
    // afterwards.
    files::rename(dir + "category.tmp", dir + "category.lst");
    EXPECT_EQ(files::readAll(dir + "category.lst"), "new");
    EXPECT_FALSE(files::exists(dir + "category.tmp"));
}

// Each of CR LF, LF alone and CR alone ends a line, and a final line without a line end still
// counts.
TEST(Lines, SplitOnEveryLineEnd) {
    using V = std::vector<std::string>;
    struct Case {
        std::string in;
        V out;
    };
    const Case cases[] = {
        {"", V{}},
        {"a\r\nb\r\n", V{"a", "b"}},
        {"a\nb\n", V{"a", "b"}},
        {"a\rb\r", V{"a", "b"}},
        {"a\r\nb", V{"a", "b"}},             // last line without line end
        {"a\r\n\r\nb\r\n", V{"a", "", "b"}}, // empty line
        {"\r\n", V{""}},
        {"a\n\rb", V{"a", "", "b"}}, // LF then CR is two line ends
        {"a\r\rb", V{"a", "", "b"}},
        {"x\xB0 y  \r\n", V{"x\xB0 y  "}}, // content kept byte for byte
    };
    for (const auto &c : cases)
        EXPECT_EQ(files::splitLines(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(Lines, JoinEndsEveryLineWithCrLf) {
    // Every line, the last included, gets CR LF, and no lines give the empty string.
    EXPECT_EQ(files::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(files::joinLines({}), "");
    const std::vector<std::string> lines = {"Dairy\xB0 Milk", "", "*Bakery\xB0 Bread"};
    // Splitting what joinLines gave returns the same lines, empty lines included.
    EXPECT_EQ(files::splitLines(files::joinLines(lines)), lines);
}

} // namespace

namespace {

// Masks st_mode with 07777 to keep the permission, setuid, setgid and sticky bits and drop the
// file type; a failed stat records a failure and returns 0 from the zeroed struct.
mode_t modeOf(const std::string &path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

} // namespace

TEST_F(FilesTest, RewriteKeepsThePermissionsOfTheFileItReplaces) {
    // Each mode is set on the existing file before the rewrite, so a replacement that did not
    // carry the mode over would fail the check.
    for (mode_t mode : {0600, 0640, 0664}) {
        const std::string path = dir + "kept.cfg";
        files::writeAtomic(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        files::writeAtomic(path, "new");
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(files::readAll(path), "new");
    }
}

// Runs `check` under an ordinary user's rights: as root (as CI runs the tests), in a child
// process that gives root up and owns `folder`, since root writes whatever the permissions
// say. Returns what `check` found wrong, empty when nothing.
std::string asOrdinaryUser(const std::string &folder, const std::function<std::string()> &check) {
    if (::geteuid() != 0) return check();
    constexpr uid_t Nobody = 65534;
    int report[2];
    // The pipe carries the child's findings back as text; an empty message means nothing was
    // wrong.
    if (::pipe(report) != 0) return "no pipe";
    std::fflush(nullptr); // the child leaves by _exit, writing nothing twice
    const pid_t child = ::fork();
    // The child chowns the folder while still root, then calls setgid before setuid, because once
    // setuid succeeds the process may no longer change its group.
    if (child == 0) {
        ::close(report[0]);
        std::string found = "could not give root up";
        try {
            if (::chown(folder.c_str(), Nobody, Nobody) == 0 && ::setgid(Nobody) == 0 &&
                ::setuid(Nobody) == 0)
                found = check();
        } catch (const std::exception &e) {
            // An exception in the child becomes its report, so the parent sees the message instead
            // of a lost process.
            found = e.what();
        }
        // The write result is ignored because the child exits right after; a short write would
        // only truncate the report.
        [[maybe_unused]] auto n = ::write(report[1], found.data(), found.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string found;
    char buf[256];
    // Reads until end of file, which comes once the child has exited and the parent has closed its
    // own write end.
    for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;)
        found.append(buf, static_cast<std::size_t>(n));
    ::close(report[0]);
    // waitpid reaps the child; its exit status is not examined, since any failure arrives in the
    // report.
    int status = 0;
    ::waitpid(child, &status, 0);
    return found;
}

TEST_F(FilesTest, ReadOnlyFileIsRefusedAndLeftWhole) {
    const std::string path = dir + "std_item.lst";
    // The folder is chowned to the unprivileged user, so the refusal can only come from the file's
    // own 0444 mode; content, mode and folder listing must all stay as they were.
    const std::string wrong = asOrdinaryUser(dir, [&]() -> std::string {
        files::writeAtomic(path, "whole content");
        if (::chmod(path.c_str(), 0444) != 0) return "chmod failed";
        try {
            files::writeAtomic(path, "replacement");
            return "a read-only file was replaced";
        } catch (const files::FileError &e) {
            if (e.number() != files::err::PermissionDenied)
                return "error " + std::to_string(e.number());
        }
        if (files::readAll(path) != "whole content") return "content changed";
        if (modeOf(path) != 0444) return "permissions changed";
        if (names() != std::vector<std::string>{"std_item.lst"}) return "a temporary was left";
        return {};
    });
    EXPECT_EQ(wrong, "");
}

TEST_F(FilesTest, EnsureExistsLeavesAnExistingReadOnlyFileReadable) {
    const std::string path = dir + "category.lst";
    files::writeAtomic(path, "Dairy");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // ensureExists on an existing read-only file must neither throw nor change its mode, since it
    // has nothing to create.
    EXPECT_NO_THROW(files::ensureExists(path));
    EXPECT_EQ(files::readAll(path), "Dairy");
    EXPECT_EQ(modeOf(path), 0444);
}

TEST_F(FilesTest, ListFolderMatchesThePatternAlphabetically) {
    for (const char *name : {"b.rcp", "A.RCP", "c.txt", "apple.rcp"})
        files::writeAtomic(dir + name, "");
    fs::create_directory(dir + "folder.rcp");
    // "A.RCP" matching "*.rcp" shows the pattern ignores case, "c.txt" is left out, and the folder
    // "folder.rcp" is skipped although its name matches.
    EXPECT_EQ(files::listFolder(dir, "*.rcp"),
              (std::vector<std::string>{"A.RCP", "apple.rcp", "b.rcp"}));
    // A folder that does not exist lists as empty instead of raising an error.
    EXPECT_TRUE(files::listFolder(dir + "missing/", "*.rcp").empty());
}

namespace {

TEST_F(FilesTest, BatchWriteReplacesEveryFile) {
    files::writeAtomic(dir + "a.htm", "old a");
    files::writeAtomicBatch({{dir + "a.htm", "new a"}, {dir + "b.htm", "new b"}});
    EXPECT_EQ(files::readAll(dir + "a.htm"), "new a");
    EXPECT_EQ(files::readAll(dir + "b.htm"), "new b");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.htm", "b.htm"}));
}

// The three files total 900 bytes: limits 0 and 150 stop inside a.htm, 450 inside b.htm and 899
// one byte before the end of index.htm, and b.htm, new in the batch, must not appear.
TEST_F(FilesTest, FailedBatchWriteLeavesEveryOldFileAndNoTemporary) {
    files::writeAtomic(dir + "a.htm", "old a");
    files::writeAtomic(dir + "index.htm", "old index");
    const std::vector<files::FileContent> batch = {{dir + "a.htm", std::string(300, 'a')},
                                                   {dir + "b.htm", std::string(300, 'b')},
                                                   {dir + "index.htm", std::string(300, 'i')}};
    // Failing in the first, second and last file: no target has changed yet.
    for (std::size_t limit :
         {std::size_t{0}, std::size_t{150}, std::size_t{450}, std::size_t{899}}) {
        EXPECT_THROW(files::writeAtomicBatchWith(batch, failingAfter(limit)), files::FileError)
            << "after " << limit << " bytes";
        EXPECT_EQ(files::readAll(dir + "a.htm"), "old a");
        EXPECT_EQ(files::readAll(dir + "index.htm"), "old index");
        EXPECT_EQ(names(), (std::vector<std::string>{"a.htm", "index.htm"}));
    }
    // With exactly 900 bytes allowed, the batch completes and every file holds its new content.
    files::writeAtomicBatchWith(batch, failingAfter(900));
    EXPECT_EQ(files::readAll(dir + "b.htm"), std::string(300, 'b'));
    EXPECT_EQ(files::readAll(dir + "index.htm"), std::string(300, 'i'));
}

// The folder a chosen file lies in, as the web page and picture dialogs keep it.
TEST(FolderPart, KeepsTheLastSlashAndIsEmptyWithoutOne) {
    // folderPart keeps everything up to and including the last slash, returns a path ending in a
    // slash whole, and gives the empty string for a bare name.
    EXPECT_EQ(files::folderPart("/home/ann/pages/index.htm"), "/home/ann/pages/");
    EXPECT_EQ(files::folderPart("/index.htm"), "/");
    EXPECT_EQ(files::folderPart("pages/"), "pages/");
    EXPECT_EQ(files::folderPart("index.htm"), "");
}

} // namespace
