// The file layer's boundary with the file system: Windows-1252 names inside, UTF-8 names
// on disk, the data folder under a path Windows-1252 cannot hold, and symbolic links kept
// by every atomic replacement.
#include "platform/files.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileNamesTest : public TempFolderTest {
  protected:
    // The names in a folder exactly as the file system holds them.
    static std::vector<std::string> diskNames(const std::string &folder) {
        std::vector<std::string> r;
        for (const auto &e : fs::directory_iterator(folder))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    static void writeRaw(const std::string &fsPath, const std::string &content) {
        std::ofstream(fsPath, std::ios::binary) << content;
    }
};

TEST_F(FileNamesTest, AccentedNamesAreUtf8OnDiskAndWindows1252Inside) {
    const std::string creme = "Cr\xE8me br\xFBl\xE9"
                              "e";
    files::writeAtomic(dir + creme + ".rcp", "Eggs\r\n");
    files::ensureExists(dir + creme + ".txt");
    EXPECT_EQ(diskNames(dir), (std::vector<std::string>{"Crème brûlée.rcp", "Crème brûlée.txt"}));

    // A file another program made is found under its Windows-1252 name.
    writeRaw(dir + "Épinards.rcp", "Spinach\r\n");
    EXPECT_EQ(files::listFolder(dir, "*.rcp"),
              (std::vector<std::string>{creme + ".rcp", "\xC9pinards.rcp"}));
    EXPECT_EQ(files::readAll(dir + "\xC9pinards.rcp"), "Spinach\r\n");
    EXPECT_TRUE(files::exists(dir + "\xC9pinards.rcp"));
    EXPECT_EQ(files::length(dir + "\xC9pinards.rcp"), 9u);
    EXPECT_EQ(files::findIgnoringCase(dir, "\xC9PINARDS.rcp"), dir + "\xC9pinards.rcp");

    files::rename(dir + "\xC9pinards.rcp", dir + "\xC9pinards \xE0 la Cr\xE8me.rcp");
    files::remove(dir + creme + ".txt");
    EXPECT_EQ(diskNames(dir),
              (std::vector<std::string>{"Crème brûlée.rcp", "Épinards à la Crème.rcp"}));
}

TEST_F(FileNamesTest, NamesWindows1252CannotHoldAreLeftOutAndLeftAlone) {
    writeRaw(dir + "寿司.rcp", "Rice\r\n");
    writeRaw(dir + "Cr\xE8me.rcp", "legacy");     // not UTF-8
    writeRaw(dir + "\xC1\x81.rcp", "overlong A"); // an overlong spelling of "A"
    writeRaw(dir + "Tea.rcp", "");
    EXPECT_EQ(files::listFolder(dir, "*.rcp"), (std::vector<std::string>{"Tea.rcp"}));
    // No name the application can give reaches those files.
    files::writeAtomic(dir + "??.rcp", "");
    files::writeAtomic(dir + "A.rcp", "");
    std::ifstream sushi(dir + "寿司.rcp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sushi), {}), "Rice\r\n");
    EXPECT_EQ(files::fromFileSystem("寿司.rcp"), std::nullopt);
    EXPECT_EQ(files::fromFileSystem("\xC1\x81"), std::nullopt);
    EXPECT_EQ(files::fromFileSystem("\xC2\x81"), std::string("\x81"));
}

TEST_F(FileNamesTest, NamesAnEarlierVersionWroteInWindows1252TakeTheirUtf8Names) {
    writeRaw(dir + "Cr\xE8me.rcp", "legacy");
    writeRaw(dir + "Cr\xE8me.txt", "Whisk.");
    writeRaw(dir + "Caf\xE9.rcp", "old bytes");
    writeRaw(dir + "Café.rcp", "kept");          // the UTF-8 name is taken: nothing moves
    writeRaw(dir + "Tarte \xE0.jpg", "picture"); // not a kind of file asked for
    writeRaw(dir + "寿司.rcp", "Rice");          // UTF-8 already
    EXPECT_EQ(files::renameWindows1252Names(dir, "*.rcp"), 1u);
    EXPECT_EQ(files::renameWindows1252Names(dir, "*.txt"), 1u);
    EXPECT_EQ(diskNames(dir),
              (std::vector<std::string>{"Café.rcp", "Caf\xE9.rcp", "Crème.rcp", "Crème.txt",
                                        "Tarte \xE0.jpg", "寿司.rcp"}));
    EXPECT_EQ(files::readAll(dir + "Cr\xE8me.rcp"), "legacy");
    EXPECT_EQ(files::readAll(dir + "Caf\xE9.rcp"), "kept");
}

TEST_F(FileNamesTest, DataFolderUnderAPathWindows1252CannotHold) {
    const std::string real = dir + "Дмитрий/grocella/";
    fs::create_directories(real);
    const std::string held = files::holdFolder(real);
    EXPECT_EQ(held, dir + "\?\?\?\?\?\?\?/grocella/");
    EXPECT_EQ(files::holdFolder(real), held);

    files::writeAtomic(held + "Cr\xE8me.txt", "Whisk.\r\n");
    files::ensureExists(held + "gc32.cfg");
    fs::create_directory(real + "pics");
    files::copy(held + "Cr\xE8me.txt", held + "pics/C\xF4t\xE9.txt");
    EXPECT_EQ(diskNames(real), (std::vector<std::string>{"Crème.txt", "gc32.cfg", "pics"}));
    EXPECT_EQ(files::listFolder(held, "*.txt"), (std::vector<std::string>{"Cr\xE8me.txt"}));
    EXPECT_TRUE(files::isDirectory(held + "pics"));
    EXPECT_EQ(files::readAll(held + "pics/C\xF4t\xE9.txt"), "Whisk.\r\n");

    // A path a dialog gives back in the real folder is the held text again.
    EXPECT_EQ(files::fromFileSystem(real + "pics/Côté.txt"), held + "pics/C\xF4t\xE9.txt");
    EXPECT_EQ(files::toFileSystem(held + "pics/C\xF4t\xE9.txt"), real + "pics/Côté.txt");
}

TEST_F(FileNamesTest, ReplacingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(dir + "synced");
    fs::create_directory(dir + "data");
    struct Case {
        const char *link;   // in data/
        const char *target; // the link's text
        const char *file;   // the file it leads to, from dir
    };
    const Case cases[] = {
        {"absolute.gcl", nullptr, "synced/absolute.gcl"},
        {"relative.gcl", "../synced/relative.gcl", "synced/relative.gcl"},
        {"chain.gcl", "relative.gcl", "synced/relative.gcl"},
        {"dangling.gcl", "../synced/new.gcl", "synced/new.gcl"},
    };
    writeRaw(dir + "synced/absolute.gcl", "old");
    writeRaw(dir + "synced/relative.gcl", "old");
    for (const auto &c : cases)
        fs::create_symlink(c.target ? std::string(c.target) : dir + c.file, dir + "data/" + c.link);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        files::writeAtomic(dir + "data/" + c.link, std::string("new ") + c.link);
        EXPECT_TRUE(fs::is_symlink(dir + "data/" + c.link));
        EXPECT_EQ(files::readAll(dir + c.file), std::string("new ") + c.link);
    }
    // A batch follows links the same way, and no temporary is left anywhere.
    files::writeAtomicBatch({{dir + "data/absolute.gcl", "batch"}});
    EXPECT_TRUE(fs::is_symlink(dir + "data/absolute.gcl"));
    EXPECT_EQ(files::readAll(dir + "synced/absolute.gcl"), "batch");
    EXPECT_EQ(diskNames(dir + "synced"),
              (std::vector<std::string>{"absolute.gcl", "new.gcl", "relative.gcl"}));
    EXPECT_EQ(diskNames(dir + "data").size(), 4u);
}

TEST_F(FileNamesTest, LinkLoopIsAnErrorAndChangesNothing) {
    fs::create_symlink(dir + "b", dir + "a");
    fs::create_symlink(dir + "a", dir + "b");
    EXPECT_THROW(files::writeAtomic(dir + "a", "x"), files::FileError);
    EXPECT_EQ(diskNames(dir), (std::vector<std::string>{"a", "b"}));
}

} // namespace
