/*
 * Round-trips the archive writer's output through the directory reader and pins down its byte
 * layout. The in-memory tests call writeWad and inspect the returned bytes, either through
 * wad::readDirectory or at positions computed from the wad constants. The file test then needs
 * only to compare what writeWadFile puts on disk with writeWad's result. Names that cannot be
 * stored must throw, while a file that cannot be opened yields false.
 */
#include "tools/wad/WadWriter.h"

#include "engine/WadDirectory.h"
#include "engine/WadFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace {

// Covers the extremes of the format: a member without data, one of 300 bytes, and a name of
// exactly the greatest length allowed.
std::vector<WadMember> sampleMembers()
{
    return {
        {"gfx/salmonsky-tile.bmp", {1, 2, 3, 4, 5}},
        {"sfx/laser.wav", {}},
        {"fonts/big_0.bmp", std::vector<uint8_t>(300, 0xAB)},
        {std::string(wad::MAX_NAME_LENGTH, 'x'), {9}},
    };
}

// Offsets count from the start of the archive, not of the data area. The record must come from a
// successful readDirectory, since the range is not checked here.
std::vector<uint8_t> memberBytes(const std::vector<uint8_t>& archive, const wad::DirectoryRecord& record)
{
    return {archive.begin() + record.offset, archive.begin() + record.offset + record.size};
}

TEST(WadWriterTest, RoundTripsThroughTheReaderScrambledAndPlain)
{
    const std::vector<WadMember> members = sampleMembers();
    for (bool scramble : {true, false}) {
        SCOPED_TRACE(scramble ? "scrambled" : "plain");
        const std::vector<uint8_t> archive = writeWad(members, scramble);
        std::vector<wad::DirectoryRecord> records;
        ASSERT_EQ(wad::readDirectory(archive.data(), archive.size(), records), "");
        // Fatal on mismatch, because the loop below indexes records by member number.
        ASSERT_EQ(records.size(), members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(records[i].name, members[i].name);
            EXPECT_EQ(memberBytes(archive, records[i]), members[i].data);
        }
    }
}

TEST(WadWriterTest, ScramblesEveryNameByteAndMarksTheRecord)
{
    const std::vector<uint8_t> plain = writeWad({{"sfx/laser.wav", {7}}}, false);
    const std::vector<uint8_t> scrambled = writeWad({{"sfx/laser.wav", {7}}}, true);
    ASSERT_EQ(plain.size(), scrambled.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        // The whole fixed-size name field is scrambled, so the padding after the 13 characters
        // changes too; count, offset, size and data stay plain.
        const bool inName = i >= wad::COUNT_SIZE && i < wad::COUNT_SIZE + wad::NAME_SIZE;
        EXPECT_EQ(scrambled[i], inName ? plain[i] ^ wad::NAME_SCRAMBLE : plain[i]) << "byte " << i;
    }
    EXPECT_NE(scrambled[wad::COUNT_SIZE] & wad::SCRAMBLED_FLAG, 0);
    EXPECT_EQ(plain[wad::COUNT_SIZE] & wad::SCRAMBLED_FLAG, 0);
}

TEST(WadWriterTest, LaysOutDirectoryThenDataInMemberOrder)
{
    const std::vector<uint8_t> archive = writeWad({{"a", {1, 2}}, {"b", {3}}}, false);
    ASSERT_EQ(archive.size(), wad::COUNT_SIZE + 2 * wad::RECORD_SIZE + 3);
    EXPECT_EQ(wad::readInt32(archive.data()), 2);
    const uint8_t* second = archive.data() + wad::COUNT_SIZE + wad::RECORD_SIZE;
    // The second member starts after the 4-byte count, two 88-byte records and the two bytes of
    // "a": offset 182, the last byte of 183.
    EXPECT_EQ(wad::readInt32(second + wad::RECORD_OFFSET_FIELD), 4 + 2 * 88 + 2);
    EXPECT_EQ(wad::readInt32(second + wad::RECORD_SIZE_FIELD), 1);
    EXPECT_EQ(archive.back(), 3);
    EXPECT_EQ(writeWad({{"a", {1, 2}}, {"b", {3}}}, false), archive);
}

TEST(WadWriterTest, EmptyListIsAnArchiveWithAZeroCount)
{
    EXPECT_EQ(writeWad({}), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(WadWriterTest, RejectsNamesTheFormatCannotHold)
{
    // The explicit length 10 keeps the embedded NUL; built from the bare literal, the string would
    // end at "nul".
    const std::string cases[] = {
        std::string(wad::MAX_NAME_LENGTH + 1, 'x'),
        std::string("nul\0inside", 10),
        "caf\xc3\xa9.bmp",
    };
    for (const std::string& name : cases) {
        EXPECT_THROW(writeWad({{name, {}}}), std::invalid_argument) << name;
    }
}

TEST(WadWriterTest, WritesTheSameBytesToAFile)
{
    // The process id keeps test processes running at the same time from sharing a file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("wadwriter-" + std::to_string(::getpid()) + ".dat");
    ASSERT_TRUE(writeWadFile(path.string(), sampleMembers()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, writeWad(sampleMembers()));
    std::filesystem::remove(path);
    EXPECT_FALSE(writeWadFile("/nonexistent-folder/x.dat", sampleMembers()));
}

}  // namespace
