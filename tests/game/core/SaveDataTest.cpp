/*
 * Checks the 2000-byte record file through raw bytes as well as through SaveData's fields.
 * Constructing a SaveData loads the file over the defaults, and destroying it writes the record
 * back, so many tests put the object in an inner scope and read the file after it closes. intAt
 * and putInt reach single numbers at fixed offsets, independent of the class's own layout. The
 * remaining tests cover short, long, damaged and unwritable files, and values outside their
 * ranges.
 */
#include "game/core/SaveData.h"

#include "game/core/ScrambledInt.h"
#include "platform/Random.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Reads four bytes, lowest first, whatever the host's byte order. The bytes 5A 01 00 00 give
// 0x015A. Going through uint8_t keeps a byte of 0x80 or more from being sign-extended into the
// higher ones.
int32_t intAt(const std::string& bytes, std::size_t offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return static_cast<int32_t>(v);
}

// The inverse of intAt. The string must already reach offset + 4, as nothing here makes it longer.
void putInt(std::string& bytes, std::size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    }
}

// The record file that a run with no file leaves behind.
std::string savedDefaults()
{
    { SaveData data; }
    // The object has to be gone before this read, since its destructor is what writes the file.
    return readFileBytes(SaveData::FILE_NAME);
}

class SaveDataTest : public ::testing::Test {
protected:
    // The body's locals are destroyed before the fixture's members, so a SaveData declared in a
    // test still saves while this directory object exists.
    TempWorkDir dir;
};

}  // namespace

TEST_F(SaveDataTest, TheDefaultFileHoldsEveryFieldAtItsOffset)
{
    const std::string file = savedDefaults();
    ASSERT_EQ(file.size(), 2000u);
    // The lengths include the closing NUL, 16 + 1 here. The bytes after it are random filler and
    // cannot be compared with fixed text.
    EXPECT_EQ(file.substr(0, 17), std::string("Pluckstormbrood2", 17));
    EXPECT_EQ(file.substr(32, 8), std::string("2.60qzx", 8));
    EXPECT_EQ(file[48], '\0');
    EXPECT_EQ(intAt(file, 80), 0);
    EXPECT_EQ(file.substr(84, 4), std::string("--\0\0", 4));

    const char* names[] = {"herein", "lie", "the", "greatest", "chicken", "hunters", "of", "all", "time", " "};
    for (int i = 0; i < 10; ++i) {
        // Ten entries of 164 bytes start at 88 and end at 88 + 1640 = 1728, where the controls
        // begin.
        std::size_t entry = 88 + 164 * static_cast<std::size_t>(i);
        std::string name(names[i]);
        EXPECT_EQ(file.substr(entry, name.size() + 1), std::string(name.c_str(), name.size() + 1)) << i;
        // Scores fall from 200000 for entry 0 to 20000 for entry 9, and the number after them
        // falls from 10 to 1.
        EXPECT_EQ(intAt(file, entry + 16), 200000 - 20000 * i);
        EXPECT_EQ(intAt(file, entry + 20), 10 - i);
        EXPECT_EQ(intAt(file, entry + 24), 0);
        EXPECT_EQ(intAt(file, entry + 28), 0);
        EXPECT_EQ(intAt(file, entry + 32), 0);
        EXPECT_EQ(file.substr(entry + 36, 128), std::string(128, '\0')) << i;
    }
    // Control k of player p at 1728 + 4 (2k + p).
    const int left[] = {304, 305, 306, 307, 308, 309};
    const int right[] = {200, 208, 203, 205, 57, 28};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(intAt(file, 1728 + 4 * (2 * k)), left[k]) << k;
        EXPECT_EQ(intAt(file, 1728 + 4 * (2 * k + 1)), right[k]) << k;
    }
    EXPECT_EQ(intAt(file, 1776), 1);
    EXPECT_EQ(intAt(file, 1780), 1);
    EXPECT_EQ(intAt(file, 1784), 0);
    EXPECT_EQ(intAt(file, 1788), 0);
}

TEST_F(SaveDataTest, FillerComesFromTheThreadsGeneratorFirstWordFirst)
{
    platform::srand(99);
    uint32_t expected[500];
    // 500 words of 4 bytes cover the whole record, so word i of the sequence should lie at byte 4
    // * i wherever no field has overwritten it.
    for (uint32_t& word : expected) {
        word = ScrambledInt::randomWord();
    }
    // The same seed again, so that fillDefaults draws the very words collected above.
    platform::srand(99);
    SaveRecord record;
    record.fillDefaults();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // Words 5 to 7 lie in the title's filler, 448 to 499 in the unused rest.
    for (int i : {5, 6, 7, 448, 470, 499}) {
        uint32_t word;
        std::memcpy(&word, bytes + 4 * i, 4);
        EXPECT_EQ(word, expected[i]) << i;
    }
}

TEST_F(SaveDataTest, ARecordRoundTripsByteForByteFillerIncluded)
{
    std::string file = savedDefaults();
    // A record of another run: other filler, bindings, options and an entry.
    for (std::size_t i = 1792; i < 2000; ++i) {
        file[i] = static_cast<char>(i * 31);
    }
    putInt(file, 1728, 30);
    putInt(file, 1776, 0);
    putInt(file, 1784, 1);
    // 7 is no default, and it must come back unchanged.
    putInt(file, 1788, 7);
    putInt(file, 88 + 16, 999999);
    writeFileBytes(SaveData::FILE_NAME, file);
    {
        SaveData data;
        EXPECT_EQ(data.controls[0], 30);
        EXPECT_EQ(data.detail, 0);
        EXPECT_EQ(data.difficulty, 1);
        EXPECT_EQ(data.unsealed, 7);
        EXPECT_EQ(data.hallOfFame[0].score, 999999);
    }
    // The scope above has loaded and saved the record, so equality covers both directions.
    EXPECT_EQ(readFileBytes(SaveData::FILE_NAME), file);
    EXPECT_FALSE(std::filesystem::exists(std::string(SaveData::FILE_NAME) + ".tmp"));
}

TEST_F(SaveDataTest, AShortFileReplacesOnlyWhatItHolds)
{
    savedDefaults();
    std::string shortFile(1729, 'Z');  // ends inside the first control
    writeFileBytes(SaveData::FILE_NAME, shortFile);
    SaveData data;
    EXPECT_EQ(std::string(data.title, 32), std::string(32, 'Z'));
    // Entry 9's score is at 88 + 1476 + 16 = 1580, still inside the 1729 bytes, so it is made of
    // the file's letters.
    EXPECT_EQ(data.hallOfFame[9].score, intAt(shortFile, 88 + 164 * 9 + 16));
    // Byte 1728 comes from the file, 1729 to 1731 from the default 304 (0x130).
    EXPECT_EQ(data.controls[0], 0x015A);
    EXPECT_EQ(data.controls[1], 200);
    EXPECT_EQ(data.detail, 1);
    EXPECT_EQ(data.livesMode, 1);
}

TEST_F(SaveDataTest, OnlyTheFirst2000BytesOfALongerFileAreRead)
{
    std::string file = savedDefaults();
    putInt(file, 1784, 1);
    // 2500 bytes go in. The save at the end of the scope leaves 2000, so the surplus is gone from
    // the file too.
    writeFileBytes(SaveData::FILE_NAME, file + std::string(500, 'x'));
    {
        SaveData data;
        EXPECT_EQ(data.difficulty, 1);
    }
    EXPECT_EQ(readFileBytes(SaveData::FILE_NAME), file);
}

TEST_F(SaveDataTest, ResettingTheScoresChangesOnlyTheEntries)
{
    SaveData data;
    data.controls[3] = 17;
    data.detail = 0;
    data.hallOfFame[2].score = 5;
    // 15 letters and the NUL fill all 16 bytes. Resetting writes "herein" and its NUL over the
    // first 7, which leaves "new name" from byte 7 on.
    std::memcpy(data.hallOfFame[0].name, "a long new name", 16);
    data.hallOfFame[0].seal[5] = 42;
    data.resetHallOfFame();
    EXPECT_EQ(data.controls[3], 17);
    EXPECT_EQ(data.detail, 0);
    EXPECT_EQ(data.hallOfFame[2].score, 160000);
    EXPECT_EQ(data.hallOfFame[0].nameText(), "herein");
    EXPECT_EQ(data.hallOfFame[0].seal[5], 0u);
    // The bytes after the default name's NUL keep what they held.
    EXPECT_EQ(std::string(data.hallOfFame[0].name + 7, 8), "new name");
}

TEST_F(SaveDataTest, TextsAreReadOnlyWithinTheirFields)
{
    std::string file = savedDefaults();
    // No NUL is left in any of the three fields, so reading them as plain C strings would run on
    // into the next field.
    std::memset(file.data(), 'T', 32);
    std::memset(file.data() + 32, 'V', 16);
    std::memset(file.data() + 88, 'N', 16);
    writeFileBytes(SaveData::FILE_NAME, file);
    SaveData data;
    EXPECT_EQ(data.titleText(), std::string(32, 'T'));
    EXPECT_EQ(data.versionText(), std::string(16, 'V'));
    EXPECT_EQ(data.hallOfFame[0].nameText(), std::string(16, 'N'));
    EXPECT_EQ(data.hallOfFame[1].nameText(), "lie");
}

TEST_F(SaveDataTest, SafeAccessorsLeaveTheFileAsItIs)
{
    SaveData data;
    struct Case {
        int32_t stored;
        int control;
    };
    // Codes 0 to 311 are passed through and everything else reads as 0. Fire is control 4, so
    // player 1's slot is 2 * 4 + 1 = 9, the index given to safeControl.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{311, 311}, Case{312, 0}, Case{-1, 0}, Case{INT_MIN, 0},
                   Case{INT_MAX, 0}}) {
        data.controls[SaveRecord::controlIndex(SaveRecord::CONTROL_FIRE, 1)] = c.stored;
        EXPECT_EQ(data.safeControl(9), c.control) << c.stored;
        EXPECT_EQ(data.controlCode(SaveRecord::CONTROL_FIRE, 1), c.control) << c.stored;
    }
    // The twelve slots are 0 to 11, so an index just outside either end also gives 0.
    EXPECT_EQ(data.safeControl(-1), 0);
    EXPECT_EQ(data.safeControl(12), 0);

    struct Option {
        int32_t stored;
        int detail;
        int lives;
        int difficulty;
    };
    // Values other than 0 and 1 fall back to 1 for detail and lives but to 0 for difficulty.
    for (Option o : {Option{0, 0, 0, 0}, Option{1, 1, 1, 1}, Option{-1, 1, 1, 0}, Option{2, 1, 1, 0}}) {
        data.detail = data.livesMode = data.difficulty = o.stored;
        EXPECT_EQ(data.safeDetail(), o.detail) << o.stored;
        EXPECT_EQ(data.safeLivesMode(), o.lives) << o.stored;
        EXPECT_EQ(data.safeDifficulty(), o.difficulty) << o.stored;
    }
    data.save();
    // The last values stored were 2 and INT_MAX, and both reach the file unchanged: the accessors
    // correct what they return, not the record.
    EXPECT_EQ(intAt(readFileBytes(SaveData::FILE_NAME), 1784), 2);
    EXPECT_EQ(intAt(readFileBytes(SaveData::FILE_NAME), 1728 + 36), INT_MAX);
}

TEST_F(SaveDataTest, AFailedSaveKeepsTheOldRecordAndSaysSo)
{
    std::string file = savedDefaults();
    putInt(file, 1784, 1);
    writeFileBytes(SaveData::FILE_NAME, file);
    // Saving goes through this temporary name, so a directory in its place makes the save fail.
    std::filesystem::create_directory(std::string(SaveData::FILE_NAME) + ".tmp");
    testing::internal::CaptureStderr();
    {
        SaveData data;
        // The file holds 1, so an unchanged file proves that this 0 was not written.
        data.difficulty = 0;
    }
    std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("Pluckstormbrood2.hst"), std::string::npos) << error;
    EXPECT_EQ(readFileBytes(SaveData::FILE_NAME), file);
}

TEST_F(SaveDataTest, AMissingOrUnreadableFileLeavesTheDefaults)
{
    // A directory under the record's own name exists but cannot be read as a file.
    std::filesystem::create_directory(SaveData::FILE_NAME);
    testing::internal::CaptureStderr();
    {
        SaveData data;
        EXPECT_EQ(data.titleText(), "Pluckstormbrood2");
        EXPECT_EQ(data.controls[0], 304);
    }
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(std::filesystem::is_directory(SaveData::FILE_NAME));
}
