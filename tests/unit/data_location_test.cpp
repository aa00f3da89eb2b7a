/*
 * Checks where data is kept and how a user's data folder is filled. choose works from facts about
 * the executable's folder, a flag the cases tie to a shared folder being present, XDG_DATA_HOME
 * and the home folder. It returns a data folder and a shared folder, and an empty shared folder
 * marks a portable copy. helperFolder then finds the helper programs from that choice.
 * user_folder::prepare copies delivered files from the shared folder into the user's. The fixture
 * calls it repeatedly to check when catalogue files and pictures are copied again.
 */
#include "platform/data_location.h"
#include "platform/files.h"
#include "platform/user_folder_setup.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using data_location::choose;
using data_location::Facts;

// Each case is a row of facts with the expected folders. Only a `bin` folder, or a lib subfolder,
// with the flag set counts as installed, and the shared folder then sits under the parent prefix,
// for example /tmp/p/bin gives /tmp/p/share/.
TEST(DataLocation, PortableOrInstalledByTheExecutablesFolder) {
    struct Case {
        Facts facts;
        std::string dataFolder, sharedFolder;
    };
    const Case cases[] = {
        // The build's staged folder and copies of it keep their data beside them.
        {{"/home/ann/grocella/build/app", false, "", "/home/ann"},
         "/home/ann/grocella/build/app/",
         ""},
        {{"/media/stick/Grocella/", false, "", "/home/ann"}, "/media/stick/Grocella/", ""},
        // A folder that is not `bin` stays portable even beside a share/grocella.
        {{"/opt/tools/app", true, "", "/home/ann"}, "/opt/tools/app/", ""},
        // A `bin` folder without the shared folder: a portable copy that happens to be in bin.
        {{"/home/ann/bin", false, "", "/home/ann"}, "/home/ann/bin/", ""},
        // Installed: the user's own data folder, from XDG_DATA_HOME or the home folder.
        {{"/usr/bin", true, "", "/home/ann"},
         "/home/ann/.local/share/grocella/",
         "/usr/share/grocella/"},
        {{"/usr/local/bin/", true, "/data/ann", "/home/ann"},
         "/data/ann/grocella/",
         "/usr/local/share/grocella/"},
        {{"/tmp/p/bin", true, "/x/", "/home/ann"}, "/x/grocella/", "/tmp/p/share/grocella/"},
        // A relative XDG_DATA_HOME is ignored.
        {{"/usr/bin", true, "relative/data", "/home/ann"},
         "/home/ann/.local/share/grocella/",
         "/usr/share/grocella/"},
        // The helper programs of an installation lie in <prefix>/lib/grocella.
        {{"/usr/lib/grocella", true, "", "/home/ann"},
         "/home/ann/.local/share/grocella/",
         "/usr/share/grocella/"},
        {{"/opt/lib/other", true, "", "/home/ann"}, "/opt/lib/other/", ""},
        // No home at all: installed, with no data folder, which start-up reports.
        {{"/usr/bin", true, "", ""}, "", "/usr/share/grocella/"},
    };
    // The cases share one loop, so SCOPED_TRACE names the failing one by its executable folder and
    // XDG value.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.facts.exeFolder + " xdg=" + c.facts.xdgDataHome);
        const auto where = choose(c.facts);
        EXPECT_EQ(where.dataFolder, c.dataFolder);
        EXPECT_EQ(where.sharedFolder, c.sharedFolder);
        // installed() must agree with whether a shared folder was chosen.
        EXPECT_EQ(where.installed(), !c.sharedFolder.empty());
    }
}

TEST(DataLocation, HelperProgramsLieBesideAPortableCopyAndInTheInstallationsOwnFolder) {
    using data_location::helperFolder;
    // A portable copy finds its helpers in its own folder with a slash added, and an installation
    // looks in <prefix>/lib/ whether it runs from bin or from that lib folder.
    EXPECT_EQ(
        helperFolder(choose({"/media/stick/Grocella", false, "", "/h"}), "/media/stick/Grocella"),
        "/media/stick/Grocella/");
    for (const char *exe : {"/usr/bin", "/usr/lib/grocella"})
        EXPECT_EQ(helperFolder(choose({exe, true, "", "/h"}), exe), "/usr/lib/grocella/") << exe;
}

class UserFolderSetup : public TempFolderTest {
  protected:
    // The shared folder gets two catalogue files, a picture and a file in a subfolder, while the
    // user folder is only a path, so prepare has to create it.
    void SetUp() override {
        TempFolderTest::SetUp();
        shared = dir + "share/grocella/";
        user = dir + "home/.local/share/grocella/";
        std::filesystem::create_directories(shared + "graphics");
        files::writeAtomic(shared + "category.new", std::string(30, 'C'));
        files::writeAtomic(shared + "std_item.new", std::string(60, 'I'));
        files::writeAtomic(shared + "gofore.jpg", "picture");
        files::writeAtomic(shared + "graphics/topsample.gif", "top");
    }
    // Sets the modification time back so that the delivered copy of a file counts as newer.
    static void setAge(const std::string &path, long secondsAgo) {
        namespace fs = std::filesystem;
        fs::last_write_time(path,
                            fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
    std::string shared, user;
};

TEST_F(UserFolderSetup, FirstStartCopiesEverythingAndLeavesTheSharedFolderAlone) {
    // The first run copies the subfolder too and must neither move nor mark anything in the shared
    // folder.
    user_folder::prepare(shared, user);
    EXPECT_EQ(files::readAll(user + "category.new"), std::string(30, 'C'));
    EXPECT_EQ(files::readAll(user + "std_item.new"), std::string(60, 'I'));
    EXPECT_EQ(files::readAll(user + "gofore.jpg"), "picture");
    EXPECT_EQ(files::readAll(user + "graphics/topsample.gif"), "top");
    EXPECT_TRUE(files::exists(shared + "category.new"));
    EXPECT_TRUE(files::exists(shared + "std_item.new"));
    EXPECT_FALSE(files::exists(shared + user_folder::DeliveredStamp));
}

TEST_F(UserFolderSetup, TheSameDeliveredCatalogueIsTakenOnlyOnce) {
    user_folder::prepare(shared, user);
    // The set-up at start turns the copies into the catalogue.
    files::rename(user + "std_item.new", user + "std_item.lst");
    files::rename(user + "category.new", user + "category.lst");
    // The delivered files are unchanged, so a second run must not bring the .new copies back after
    // they were renamed.
    user_folder::prepare(shared, user);
    EXPECT_FALSE(files::exists(user + "std_item.new"));
    EXPECT_FALSE(files::exists(user + "category.new"));

    // An upgrade delivers a changed catalogue: it comes again, to be merged.
    files::writeAtomic(shared + "std_item.new", std::string(120, 'J'));
    // Changed content counts as a new delivery and is copied again, while the user's .lst stays as
    // it was.
    user_folder::prepare(shared, user);
    EXPECT_EQ(files::readAll(user + "std_item.new"), std::string(120, 'J'));
    EXPECT_EQ(files::readAll(user + "std_item.lst"), std::string(60, 'I'));
}

TEST_F(UserFolderSetup, PicturesAreReplacedOnlyByNewerDeliveredOnes) {
    user_folder::prepare(shared, user);
    files::writeAtomic(user + "gofore.jpg", "the user's own picture");
    // The user's edit is newer than the delivered picture, so it is kept.
    user_folder::prepare(shared, user);
    EXPECT_EQ(files::readAll(user + "gofore.jpg"), "the user's own picture");

    setAge(user + "gofore.jpg", 3600);
    // Once the user's copy is an hour older than the delivered one, the delivered picture replaces
    // it, and a deleted file is copied again.
    user_folder::prepare(shared, user);
    EXPECT_EQ(files::readAll(user + "gofore.jpg"), "picture");

    files::remove(user + "graphics/topsample.gif");
    user_folder::prepare(shared, user);
    EXPECT_EQ(files::readAll(user + "graphics/topsample.gif"), "top");
}

TEST_F(UserFolderSetup, AFolderThatCannotBeMadeIsAFileError) {
    // A plain file named home blocks creating the user folder, and an empty user path also fails,
    // both with FileError.
    files::writeAtomic(dir + "home", "a file where the folder should be");
    EXPECT_THROW(user_folder::prepare(shared, user), files::FileError);
    EXPECT_THROW(user_folder::prepare(shared, ""), files::FileError);
}
