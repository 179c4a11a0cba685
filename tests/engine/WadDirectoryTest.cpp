/*
 * Builds small archives in memory and checks what readDirectory makes of them. An archive is a
 * 4-byte member count, then 88-byte records of name, offset and size, then member data, with
 * offsets counted from the start of the archive. The reader returns an error text, empty on
 * success, and fills a vector of records. Most tests pass it the bytes directly; one passes a
 * callback instead, to see which bytes it asks for.
 */
#include "engine/WadDirectory.h"

#include "engine/WadFormat.h"
#include "tools/wad/WadWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One record's 88 bytes, written by hand so that a test can put anything in it.
std::vector<uint8_t> record(const std::string& nameField, int32_t offset, int32_t size, bool scramble)
{
    // The zero fill ends a short name with NUL. A name of 80 bytes or more fills the whole field
    // and leaves no NUL, which some cases rely on.
    std::vector<uint8_t> bytes(wad::RECORD_SIZE, 0);
    std::memcpy(bytes.data(), nameField.data(), std::min(nameField.size(), wad::NAME_SIZE));
    if (scramble) {
        // The whole field is scrambled, padding included, so the terminating NUL is stored as
        // NAME_SCRAMBLE. The XOR undoes itself when applied again.
        for (size_t i = 0; i < wad::NAME_SIZE; ++i) {
            bytes[i] ^= wad::NAME_SCRAMBLE;
        }
    }
    // Offset and size are stored plain even when the name is scrambled.
    wad::writeInt32(bytes.data() + wad::RECORD_OFFSET_FIELD, offset);
    wad::writeInt32(bytes.data() + wad::RECORD_SIZE_FIELD, size);
    return bytes;
}

// The count is written as given and need not match the number of records, so a test can make it
// lie. The trailing bytes stand for member data.
std::vector<uint8_t> archive(int32_t count, const std::vector<std::vector<uint8_t>>& records,
                             size_t trailing = 0)
{
    std::vector<uint8_t> bytes(wad::COUNT_SIZE);
    wad::writeInt32(bytes.data(), count);
    for (const auto& r : records) {
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    bytes.resize(bytes.size() + trailing, 0x5A);
    return bytes;
}

TEST(WadDirectoryTest, DamagedArchivesAreRejectedWithWhatIsWrong)
{
    // With one record, 92 is both the first offset after the directory and the archive's size when
    // nothing trails, so a zero-length member there is still in bounds.
    constexpr int32_t ONE = 4 + 88;  // end of a one-record directory
    const std::string noNul(wad::NAME_SIZE, 'A');
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;  // empty: valid
    };
    const Case cases[] = {
        {"too short for the count", {1, 0}, "it has 2 bytes, too few for its member count"},
        {"truncated directory", [] { auto b = archive(1, {record("a", ONE, 0, false)}); b.pop_back(); return b; }(),
         "its member count 1 needs 92 bytes of directory but it has 91 bytes"},
        {"count past the end", archive(1000, {record("a", ONE, 0, false)}),
         "its member count 1000 needs 88004 bytes of directory but it has 92 bytes"},
        {"largest count", archive(0x7fffffff, {}),
         "its member count 2147483647 needs 188978560940 bytes of directory but it has 4 bytes"},
        {"name without NUL", archive(1, {record(noNul, ONE, 0, false)}),
         "the name of record 0 has no NUL within its 80 bytes"},
        {"scrambled name without NUL", archive(2, {record("a", 180, 0, true), record("\xC1" + noNul, 180, 0, true)}),
         "the name of record 1 has no NUL within its 80 bytes"},
        {"offset + size past the end", archive(1, {record("sfx/laser.wav", ONE, 5, false)}, 4),
         "record 0 ('sfx/laser.wav') ends past the end of the archive (offset 92 + size 5 > 96 bytes)"},
        {"offset + size overflowing 32 bits", archive(1, {record("a", 0x7fffff00, 0x7fffff00, true)}),
         "record 0 ('a') ends past the end of the archive (offset 2147483392 + size 2147483392 > 92 bytes)"},
        {"offset past the end", archive(1, {record("a", 93, 0, false)}),
         "record 0 ('a') ends past the end of the archive (offset 93 + size 0 > 92 bytes)"},
        {"negative size", archive(1, {record("a", ONE, -1, false)}, 8),
         "record 0 ('a') has a negative size (-1)"},
        {"negative offset", archive(1, {record("a", -4, 4, false)}),
         "record 0 ('a') has a negative offset (-4)"},
        {"stray bytes in a reported name", archive(1, {record("a\x01\x7f", 0, 100, false)}),
         "record 0 ('a?" "?') ends past the end of the archive (offset 0 + size 100 > 92 bytes)"},
        {"zero-length member at the very end", archive(1, {record("empty", ONE, 0, false)}), ""},
        {"zero count", archive(0, {}), ""},
        {"negative count", archive(-7, {}), ""},
        {"member spanning the whole archive", archive(1, {record("all", 0, ONE, true)}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a leftover record, so that an error must clear the vector and not just leave
        // it untouched.
        std::vector<wad::DirectoryRecord> records{{"stale", 1, 1}};
        EXPECT_EQ(wad::readDirectory(c.bytes.data(), c.bytes.size(), records), c.error);
        if (*c.error != '\0') {
            EXPECT_TRUE(records.empty());
        }
    }
}

TEST(WadDirectoryTest, ScrambledPlainAndMixedDirectoriesReadAlike)
{
    // Names end at the first byte that unscrambles to NUL; what follows it is ignored.
    const std::string names[] = {"sfx/laser.wav", std::string("gfx/a.bmp\0junk", 14), "Sfx/Laser.wav", ""};
    // The second input is built with an explicit length of 14, which keeps its embedded NUL and
    // the junk behind it. Upper and lower case must survive unchanged.
    const std::string expected[] = {"sfx/laser.wav", "gfx/a.bmp", "Sfx/Laser.wav", ""};
    // Scrambling varies from record to record, so the reader has to decide it for each name and
    // not once per archive.
    const std::vector<std::vector<bool>> layouts = {
        {false, false, false, false}, {true, true, true, true}, {true, false, true, false}, {false, true, false, true}};
    for (const auto& scrambled : layouts) {
        std::vector<std::vector<uint8_t>> records;
        for (size_t i = 0; i < 4; ++i) {
            // The four one-byte members lie at 356 to 359, right behind the directory, and the
            // last ends exactly at the archive's 360 bytes.
            records.push_back(record(names[i], 4 + 4 * 88 + static_cast<int32_t>(i), 1, scrambled[i]));
        }
        const std::vector<uint8_t> bytes = archive(4, records, 4);
        std::vector<wad::DirectoryRecord> read;
        ASSERT_EQ(wad::readDirectory(bytes.data(), bytes.size(), read), "");
        ASSERT_EQ(read.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(read[i].name, expected[i]);
            EXPECT_EQ(read[i].offset, 4 + 4 * 88 + static_cast<int32_t>(i));
            EXPECT_EQ(read[i].size, 1);
        }
    }
}

TEST(WadDirectoryTest, ReaderIsAskedOnlyForBytesThatExist)
{
    // A lying count must not make the reader allocate or read a directory the file lacks.
    const std::vector<uint8_t> bytes = archive(0x40000000, {record("a", 0, 0, false)});
    // Adds up the bytes requested. The count claims over 94 billion bytes of directory while the
    // archive has 92, so reading must stop after the 4 bytes of the count.
    size_t asked = 0;
    const wad::ArchiveReader read = [&](uint64_t position, uint8_t* dest, size_t size) {
        asked += size;
        EXPECT_LE(position + size, bytes.size());
        std::memcpy(dest, bytes.data() + position, size);
        return true;
    };
    std::vector<wad::DirectoryRecord> records;
    EXPECT_NE(wad::readDirectory(bytes.size(), read, records), "");
    EXPECT_EQ(asked, wad::COUNT_SIZE);

    // The size of 100 is enough to hold a count, so the error comes from the failed read and not
    // from the length check.
    const wad::ArchiveReader failing = [](uint64_t, uint8_t*, size_t) { return false; };
    EXPECT_EQ(wad::readDirectory(100, failing, records), "its member count cannot be read");
}

TEST(WadDirectoryTest, ReadsWhatTheWriterWrites)
{
    const std::vector<WadMember> members = {{"a", {1}}, {"b/c.wav", {}}, {"d", {2, 3}}};
    const std::vector<uint8_t> bytes = writeWad(members);
    std::vector<wad::DirectoryRecord> records;
    ASSERT_EQ(wad::readDirectory(bytes.data(), bytes.size(), records), "");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].name, "d");
    // The second byte of "d" is 3. Finding it there shows that the offset is right even after the
    // empty member before it.
    EXPECT_EQ(bytes[records[2].offset + 1], 3);
}

}  // namespace
