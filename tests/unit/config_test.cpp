/*
 * Checks the fixed-length configuration record and its file. The record tests read raw slices
 * through bytesAt, so each expected offset and width also maps the layout. They cover default
 * bytes, paths built from a data folder, and the field table not overlapping. They also cover
 * fitting values to their field widths, merging stored records of other lengths with defaults, and
 * the signed 16-bit page offset in the first two bytes. The file tests use a temporary folder to
 * check that load replaces a missing or empty file with defaults, while a short file stays as it
 * is on disk until save.
 */
#include "platform/files.h"
#include "platform/text.h"
#include "settings/config_file.h"
#include "settings/config_record.h"

#include "tests/unit/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string DataPath = "/home/ann/grocella/";

// std::string::substr throws if offset lies past the end and clips a width that runs past it, so a
// short record can make a slice shorter than asked.
std::string bytesAt(const ConfigRecord &r, std::size_t offset, std::size_t width) {
    return r.bytes().substr(offset, width);
}

TEST(ConfigRecord, DefaultsAtTheirOffsets) {
    const auto r = ConfigRecord::defaults(DataPath);
    // ASSERT stops the test on a wrong size, so the slices below never compare against a clipped
    // record.
    ASSERT_EQ(r.bytes().size(), 2357u);
    EXPECT_EQ(bytesAt(r, 150, 6), "YNNYNY");
    EXPECT_EQ(bytesAt(r, 164, 5), "1    ");
    EXPECT_EQ(bytesAt(r, 169, 5), "1    ");
    EXPECT_EQ(bytesAt(r, 174, 5), "6465 ");
    EXPECT_EQ(bytesAt(r, 179, 5), "8715 ");
    EXPECT_EQ(bytesAt(r, 184, 20), "16777215            ");
    EXPECT_EQ(bytesAt(r, 204, 5), "640  ");
    EXPECT_EQ(bytesAt(r, 209, 1), "N");
    EXPECT_EQ(bytesAt(r, 210, 20), "0" + std::string(19, ' '));
    EXPECT_EQ(bytesAt(r, 230, 4), "100Y");
    EXPECT_EQ(bytesAt(r, 234, 200), text::fixed("Arial", 200));
    EXPECT_EQ(bytesAt(r, 1454, 3), "NYY");
    // The page offset is kept in bytes 0 and 1, which the zero-byte check on bytes 0 to 9 below
    // confirms for the default of 0.
    EXPECT_EQ(r.pageOffset(), 0);

    // Binary reserved fields are zero bytes, text reserved fields spaces.
    EXPECT_EQ(bytesAt(r, 0, 10), std::string(10, '\0'));
    EXPECT_EQ(bytesAt(r, 156, 8), std::string(8, '\0'));
    EXPECT_EQ(bytesAt(r, 10, 140), std::string(140, ' '));
    EXPECT_EQ(bytesAt(r, 434, 420), std::string(420, ' '));
    EXPECT_EQ(bytesAt(r, 1857, 500), std::string(500, ' '));

    EXPECT_TRUE(r.flagIs(cfg::ToolTips, 'Y'));
    EXPECT_TRUE(r.flagIs(cfg::BoldFonts, 'N'));
    // field returns the whole padded field, here "8715 ", and val reads it as the number 8715.
    EXPECT_DOUBLE_EQ(text::val(r.field(cfg::WinWidth)), 8715);
}

TEST(ConfigRecord, PathsFormedFromDataPath) {
    const auto r = ConfigRecord::defaults(DataPath);
    // The expected paths are plain concatenation, so the trailing slash of DataPath is what
    // separates the folder from the file name.
    EXPECT_EQ(bytesAt(r, 854, 200), text::fixed(DataPath + "graphics/backsample.gif", 200));
    EXPECT_EQ(bytesAt(r, 1054, 200), text::fixed(DataPath + "graphics/topsample.gif", 200));
    EXPECT_EQ(bytesAt(r, 1254, 200), text::fixed(DataPath + "graphics/sidesample.gif", 200));
    EXPECT_EQ(bytesAt(r, 1457, 200), text::fixed(DataPath + "webpages/", 200));
    EXPECT_EQ(bytesAt(r, 1657, 200), text::fixed(DataPath + "graphics/", 200));
    // trim drops the space padding that fixed added to fill the 200 characters.
    EXPECT_EQ(text::trim(r.field(cfg::WebFolder)), DataPath + "webpages/");
}

// owner marks each byte with '.' while free and 'x' once a field claims it, so a second field over
// the same byte is reported with its name and position.
TEST(ConfigRecord, FieldTableCoversTheRecordWithoutOverlap) {
    std::string owner(ConfigRecord::Length, '.');
    for (const auto &f : ConfigRecord::fields()) {
        // Checked before the inner loop so that owner[i] never indexes past Length.
        ASSERT_LE(f.offset + f.width, ConfigRecord::Length) << f.name;
        for (std::size_t i = f.offset; i < f.offset + f.width; ++i) {
            EXPECT_EQ(owner[i], '.') << f.name << " overlaps at " << i;
            owner[i] = 'x';
        }
    }
}

TEST(ConfigRecord, GeometryTextsAreFiveCharacters) {
    // The window geometry is stored as the shortest decimal text cut to 5 characters.
    struct Case {
        double value;
        const char *stored;
    };
    const Case cases[] = {
        {6465.5, "6465."}, {-120, "-120 "},     {8715, "8715 "},    {1, "1    "},
        {0, "0    "},      {12345.75, "12345"}, {-1234.5, "-1234"}, {99.25, "99.25"},
    };
    auto r = ConfigRecord::defaults(DataPath);
    for (const auto &c : cases) {
        // The value is cut to five characters before setField: 12345.75 gives "12345", -1234.5
        // gives "-1234" and 6465.5 gives "6465.", while shorter texts such as "1" are padded with
        // spaces.
        r.setField(cfg::WinHeight, text::shortestDecimal(c.value).substr(0, 5));
        EXPECT_EQ(bytesAt(r, 174, 5), c.stored) << c.value;
        // Neighbours untouched.
        EXPECT_EQ(bytesAt(r, 169, 5), "1    ");
        EXPECT_EQ(bytesAt(r, 179, 5), "8715 ");
    }
    // A trailing dot left by the cut does not change the number val reads: "6465." gives 6465.
    r.setField(cfg::WinHeight, "6465.");
    EXPECT_DOUBLE_EQ(text::val(r.field(cfg::WinHeight)), 6465);
}

TEST(ConfigRecord, LongValuesAreCutToTheirField) {
    auto r = ConfigRecord::defaults(DataPath);
    // WebFontSize covers three of the four bytes at 230, so "12345" is stored as "123" and the 'Y'
    // in byte 233 stays.
    r.setField(cfg::WebFontSize, "12345");
    EXPECT_EQ(bytesAt(r, 230, 4), "123Y"); // IncludeList after it kept
}

TEST(ConfigRecord, ShortStoredRecordTakesDefaultsBeyondItsEnd) {
    auto full = ConfigRecord::defaults("/old/place/");
    full.setField(cfg::ToolTips, "N");
    full.setField(cfg::WinHeight, "7000");
    full.setField(cfg::WinWidth, "9000");
    // The stored record ends right after WinHeight.
    const std::string stored = full.bytes().substr(0, 179);
    // The stored bytes are kept and everything beyond them comes from defaults for the new
    // DataPath. So WinWidth is back to 8715 and the web folder no longer points under /old/place/.
    const auto r = ConfigRecord::fromStored(stored, DataPath);
    ASSERT_EQ(r.bytes().size(), 2357u);
    EXPECT_EQ(r.bytes().substr(0, 179), stored);
    EXPECT_EQ(bytesAt(r, 150, 1), "N");
    EXPECT_EQ(bytesAt(r, 174, 5), "7000 ");
    EXPECT_EQ(bytesAt(r, 179, 5), "8715 ");
    EXPECT_EQ(bytesAt(r, 184, 20), "16777215            ");
    EXPECT_EQ(text::trim(r.field(cfg::WebFolder)), DataPath + "webpages/");
}

TEST(ConfigRecord, ReservedBytesOfStoredRecordSurvive) {
    std::string stored(ConfigRecord::Length, ' ');
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<char>(i * 7 % 251);
    auto r = ConfigRecord::fromStored(stored, DataPath);
    EXPECT_EQ(r.bytes(), stored);
    r.setField(cfg::WinTop, "42");
    r.setField(cfg::BoldFonts, "Y");
    r.setPageOffset(4);
    std::string expected = stored;
    // WinTop "42" is padded to five characters, BoldFonts is the single byte 152, and page offset
    // 4 becomes the bytes 04 00.
    expected.replace(164, 5, "42   ");
    expected[152] = 'Y';
    expected[0] = 4;
    expected[1] = 0;
    EXPECT_EQ(r.bytes(), expected);
}

TEST(ConfigRecord, LongerStoredRecordKeepsTheRecordLength) {
    std::string stored = ConfigRecord::defaults(DataPath).bytes() + "trailing garbage";
    // Bytes beyond Length are dropped, so the record keeps its 2357 bytes.
    EXPECT_EQ(ConfigRecord::fromStored(stored, DataPath).bytes().size(), 2357u);
}

TEST(ConfigRecord, PageOffsetIsSigned16BitLittleEndian) {
    auto r = ConfigRecord::defaults(DataPath);
    struct Case {
        int value;
        unsigned char lo, hi;
    };
    // Two's complement, low byte first: -2 is 0xFFFE and is stored as FE FF, and 300 is 0x012C and
    // is stored as 2C 01.
    const Case cases[] = {{-2, 0xFE, 0xFF},
                          {4, 0x04, 0x00},
                          {300, 0x2C, 0x01},
                          {-32768, 0x00, 0x80},
                          {32767, 0xFF, 0x7F}};
    for (const auto &c : cases) {
        r.setPageOffset(c.value);
        EXPECT_EQ(static_cast<unsigned char>(r.bytes()[0]), c.lo) << c.value;
        EXPECT_EQ(static_cast<unsigned char>(r.bytes()[1]), c.hi) << c.value;
        EXPECT_EQ(r.pageOffset(), c.value);
        // Writing the offset must leave the reserved bytes 2 to 9 at zero.
        EXPECT_EQ(bytesAt(r, 2, 8), std::string(8, '\0'));
    }
}

using ConfigFileTest = TempFolderTest;

TEST_F(ConfigFileTest, MissingOrEmptyFileBecomesDefaults) {
    // Both a missing file and an empty one must give the defaults for dir, and load must write
    // those defaults back to disk.
    for (bool empty : {false, true}) {
        if (empty)
            files::writeAtomic(dir + "gc32.cfg", "");
        else
            files::removeIfExists(dir + "gc32.cfg");
        const auto r = config_file::load(dir);
        EXPECT_EQ(r.bytes(), ConfigRecord::defaults(dir).bytes());
        EXPECT_EQ(files::readAll(dir + "gc32.cfg"), r.bytes());
    }
}

TEST_F(ConfigFileTest, ShortFileIsNotRewrittenOnLoad) {
    // A stored record of 200 bytes is padded to full length in memory only. The file keeps its 200
    // bytes until save writes all 2357.
    const std::string shortRecord = ConfigRecord::defaults(dir).bytes().substr(0, 200);
    files::writeAtomic(dir + "gc32.cfg", shortRecord);
    const auto r = config_file::load(dir);
    EXPECT_EQ(r.bytes().size(), 2357u);
    EXPECT_EQ(files::readAll(dir + "gc32.cfg"), shortRecord);
    config_file::save(dir, r);
    EXPECT_EQ(files::length(dir + "gc32.cfg"), 2357u);
}

TEST_F(ConfigFileTest, SaveThenLoadRoundTrips) {
    auto r = config_file::load(dir);
    // Negative values in a text field and in the binary page offset must survive a save and a
    // fresh load.
    r.setField(cfg::WinLeft, "-120");
    r.setPageOffset(-2);
    config_file::save(dir, r);
    EXPECT_EQ(config_file::load(dir).bytes(), r.bytes());
}

} // namespace
