/*
 * Checks where the engine finds its files: loose on disk, or as members of one archive with a
 * directory of names, sizes and offsets. The tests write archives with writeWad(), bend single
 * fields or names where needed, hand them to useWad() and then look members up with exists(),
 * open() and FileBuffer. The tests that take a parameter run with the archive read from disk and
 * held in memory, and expect the same results. Failures end the process, so they run in a child
 * whose report is matched on standard error.
 */
#include "engine/FileManager.h"

#include "engine/FileBuffer.h"
#include "engine/Vyn.h"
#include "engine/WadFormat.h"
#include "tests/support/EngineFixture.h"
#include "tools/wad/WadWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::string bytesText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Copies the bytes out, because the buffer goes away at the end of the function.
std::vector<uint8_t> bufferBytes(const std::string& name)
{
    FileBuffer buffer(name);
    return std::vector<uint8_t>(buffer.data, buffer.data + buffer.size);
}

// A regular expression that matches the text literally, for the report a child leaves on
// its standard error.
std::string literal(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // A name such as "a.bmp" becomes "a\.bmp", so the dot matches only a dot. The messages are
        // full of brackets and dots that would otherwise act as operators.
        if (std::strchr(".[]{}()\\*+?|^$", c) != nullptr) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// The start of the plain report of a check in the file manager.
std::string report(const std::string& message, const std::string& function)
{
    // Stops after the file line. The pattern only has to be found somewhere in the output, so the
    // line number that follows is left open and edits to the file manager do not break the tests.
    return literal("Error: " + message + "\n Function: FileManager::" + function + "()\n File: engine/FileManager.cpp\n");
}

// The order counts: the first laser.wav has 4 bytes and the second 6, so the size shows which
// record was found.
const std::vector<WadMember> MEMBERS = {
    {"gfx/salmonsky-tile.bmp", {'B', 'M', 1, 2, 3}},
    {"sfx/laser.wav", {'R', 'I', 'F', 'F'}},
    {"sfx/empty.wav", {}},
    {"sfx/laser.wav", {'s', 'e', 'c', 'o', 'n', 'd'}},  // a second record of a name is never found
};

// Turns records of a written archive plain or scrambled one by one.
std::vector<uint8_t> withScrambling(std::vector<uint8_t> archive, const std::vector<bool>& scrambled)
{
    // A record is changed only when its state differs from the wanted one. XOR with the same value
    // works in both directions, and size and offset are left as they are. The list must not be
    // longer than the archive has records.
    for (size_t i = 0; i < scrambled.size(); ++i) {
        // Records follow the count without gaps: with a 4-byte count and 88-byte records, record 1
        // begins at 4 + 88 = 92.
        uint8_t* name = archive.data() + wad::COUNT_SIZE + i * wad::RECORD_SIZE;
        const bool isScrambled = (name[0] & wad::SCRAMBLED_FLAG) != 0;
        if (isScrambled != scrambled[i]) {
            for (size_t k = 0; k < wad::NAME_SIZE; ++k) {
                name[k] ^= wad::NAME_SCRAMBLE;
            }
        }
    }
    return archive;
}

// Base of the tests here; the engine is started by EngineFixture with the settings from
// configText().
class FileManagerTest : public EngineFixture {
protected:
    // Outside release mode useWad() logs the directory, which the listing test reads.
    std::string configText() const override { return "[Vyn]\nbRelease=No\n"; }

    FileManager& files() { return *engine().pFileManager; }

    void writeArchive(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        writeFileBytes(name, bytesText(bytes));
    }
};

// The settings text has no section for the file manager, so finding one afterwards shows that the
// default was written back.
TEST_F(FileManagerTest, ReadsAndWritesBackItsSetting)
{
    EXPECT_FALSE(files().bWadInMemory);
    EXPECT_FALSE(files().bUsingWad);
    const std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "FileManager::FileManager(): Starting..."));
    EXPECT_TRUE(hasLine(lines, "FileManager::FileManager(): Started."));
    EXPECT_NE(readFileBytes("Pluckstormbrood2.cfg").find("[FileManager]\nbWadInMemory=No\n"), std::string::npos)
        << readFileBytes("Pluckstormbrood2.cfg");
}

class FileManagerWadInMemory : public FileManagerTest {
protected:
    // Says nothing about bRelease, so the engine runs in release mode, and "Yep" has to be read as
    // true.
    std::string configText() const override { return "[FileManager]\nbWadInMemory=Yep\n"; }
};

TEST_F(FileManagerWadInMemory, HoldsTheArchiveInMemoryAndLogsItInReleaseMode)
{
    ASSERT_TRUE(files().bWadInMemory);
    const std::vector<uint8_t> archive = writeWad(MEMBERS);
    writeArchive("Pluckstormbrood2.dat", archive);
    files().useWad("Pluckstormbrood2.dat");
    ASSERT_EQ(files().wadSize, archive.size());
    // The copy in memory is the complete file, count and directory included, not just the members'
    // data.
    EXPECT_EQ(std::vector<uint8_t>(files().wadData, files().wadData + files().wadSize), archive);

    const std::vector<std::string> lines = logLines();
    const std::string loading = "FileManager::useWad(): Loading WAD data into memory (" +
                                std::to_string(archive.size()) + " bytes).";
    EXPECT_TRUE(hasLine(lines, loading));
    // Release mode lists no directory.
    EXPECT_FALSE(hasLineWith(lines, "WAD contents"));
}

// Everything an archive gives must be the same whether it is read from the disk for every
// open or held in memory.
class FileManagerModes : public FileManagerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        FileManagerTest::SetUp();
        // Set after the engine has started and before the first useWad(), which is when the
        // archive is loaded or left on disk.
        files().bWadInMemory = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, FileManagerModes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InMemory" : "FromDisk"; });

// The four layouts cover all plain, all scrambled and two mixtures that complement each other, so
// each record is read in both states and scrambling is decided record by record.
TEST_P(FileManagerModes, ScrambledPlainAndMixedDirectoriesGiveTheSameFiles)
{
    const std::vector<std::vector<bool>> layouts = {
        {false, false, false, false}, {true, true, true, true}, {true, false, false, true}, {false, true, true, false}};
    for (const auto& layout : layouts) {
        writeArchive("data.dat", withScrambling(writeWad(MEMBERS), layout));
        files().useWad("data.dat");
        ASSERT_TRUE(files().bUsingWad);

        EXPECT_EQ(bytesText(bufferBytes("gfx/salmonsky-tile.bmp")), std::string("BM\1\2\3"));
        EXPECT_EQ(bytesText(bufferBytes("sfx/laser.wav")), "RIFF");  // the first of two records
        EXPECT_TRUE(bufferBytes("sfx/empty.wav").empty());
        EXPECT_TRUE(files().exists("sfx/empty.wav"));
        // Names are compared exactly: neither the case of a letter nor the direction of a slash is
        // evened out.
        EXPECT_FALSE(files().exists("sfx/Laser.wav"));
        EXPECT_FALSE(files().exists("sfx\\laser.wav"));
        EXPECT_FALSE(files().exists("data.dat"));  // loose files are not seen while the archive is in use
    }
    // Rebuilding the directory leaves no entry of the archive before.
    int entries = 0;
    for (ListItem* item = files().wadEntries.children.pHead; item != nullptr; item = item->pNext) {
        ++entries;
    }
    // Four archives of four records were used in turn. A directory that only grew would hold 16
    // entries.
    EXPECT_EQ(entries, 4);
}

// The size comes from the directory, while the file object knows only the archive. A reader that
// trusted getLength() would run on into the next members.
TEST_P(FileManagerModes, OpenGivesTheMemberSizeAndStartsAtItsFirstByte)
{
    writeArchive("data.dat", writeWad(MEMBERS));
    files().useWad("data.dat");
    uint32_t size = 0;
    std::unique_ptr<platform::File> file = files().open("sfx/laser.wav", &size);
    EXPECT_EQ(size, 4u);
    uint8_t first = 0;
    ASSERT_EQ(file->read(&first, 1), 1u);
    EXPECT_EQ(first, 'R');
    // The object itself spans the archive; the caller stops at the size.
    EXPECT_EQ(file->getLength(), writeWad(MEMBERS).size());
    // The size pointer may be null when the caller does not need it.
    EXPECT_NE(files().open("gfx/salmonsky-tile.bmp", nullptr), nullptr);
}

TEST_P(FileManagerModes, DirectoryIsListedOutsideReleaseMode)
{
    writeArchive("data.dat", writeWad(MEMBERS));
    files().useWad("data.dat");
    const std::vector<std::string> lines = logLines();
    std::vector<std::string> listed;
    for (const std::string& line : lines) {
        if (line.find("WAD contents") != std::string::npos) {
            listed.push_back(line);
        }
    }
    // Members appear in the order of their records, and the second laser.wav is listed although a
    // lookup does not reach it.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "FileManager::useWad(): WAD contents: gfx/salmonsky-tile.bmp (5 bytes)",
                          "FileManager::useWad(): WAD contents: sfx/laser.wav (4 bytes)",
                          "FileManager::useWad(): WAD contents: sfx/empty.wav (0 bytes)",
                          "FileManager::useWad(): WAD contents: sfx/laser.wav (6 bytes)",
                      }));
}

// The file is nothing but its 4-byte count. A negative count must end as an empty directory and
// not turn into a huge unsigned number; the archive still counts as in use.
TEST_P(FileManagerModes, CountOfZeroOrLessIsAnEmptyDirectory)
{
    for (int32_t count : {0, -1, INT32_MIN}) {
        std::vector<uint8_t> bytes(4);
        wad::writeInt32(bytes.data(), count);
        writeArchive("data.dat", bytes);
        files().useWad("data.dat");
        EXPECT_TRUE(files().bUsingWad);
        EXPECT_EQ(files().wadEntries.children.pHead, nullptr);
        EXPECT_FALSE(files().exists("sfx/laser.wav"));
    }
}

// loose.bmp does exist on disk, but an archive in use is not backed up by loose files. The second
// name differs from a member only in case.
TEST_P(FileManagerModes, MemberNotInTheArchiveIsFatal)
{
    writeArchive("data.dat", writeWad(MEMBERS));
    writeFileBytes("loose.bmp", "only on disk");
    files().useWad("data.dat");
    EXPECT_EXIT(files().open("loose.bmp", nullptr), ::testing::ExitedWithCode(255),
                report("File 'loose.bmp' does not exist.", "verifyFileWad"));
    EXPECT_EXIT(FileBuffer("sfx/LASER.wav"), ::testing::ExitedWithCode(255),
                report("File 'sfx/LASER.wav' does not exist.", "verifyFileWad"));
}

// The sound archive has 4 + 88 + 3 = 95 bytes, with its data at offset 92. Each case damages one
// thing in it, and the report has to name the archive, the record and the numbers involved.
TEST_P(FileManagerModes, DamagedArchivesAreFatalReportsNamingTheArchive)
{
    const std::vector<uint8_t> good = writeWad({{"a.bmp", {1, 2, 3}}}, true);
    // Changes one field of record 0 in a copy, so calls can be nested to change two fields and the
    // original stays sound.
    auto recordField = [](std::vector<uint8_t> bytes, size_t field, int32_t value) {
        wad::writeInt32(bytes.data() + wad::COUNT_SIZE + field, value);
        return bytes;
    };
    std::vector<uint8_t> noNul = writeWad({{"a.bmp", {1, 2, 3}}}, false);
    // Bytes 4 to 83 are the whole 80-byte name field, so no terminator is left in it.
    std::fill(noNul.begin() + 4, noNul.begin() + 84, 'n');
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* damage;
    };
    // Two records would need 4 + 2 * 88 = 180 bytes. A size of 4 gives 92 + 4 = 96, one past the
    // end. The two largest values add up to 4294967294, which in signed 32 bits would wrap to -2
    // and pass as small, so the sum needs a wider type.
    const Case cases[] = {
        {"shorter than the count", {1, 0, 0}, "it has 3 bytes, too few for its member count"},
        {"truncated directory", std::vector<uint8_t>(good.begin(), good.begin() + 50),
         "its member count 1 needs 92 bytes of directory but it has 50 bytes"},
        {"count past the end", [&] { auto b = good; wad::writeInt32(b.data(), 2); return b; }(),
         "its member count 2 needs 180 bytes of directory but it has 95 bytes"},
        {"name without NUL", noNul, "the name of record 0 has no NUL within its 80 bytes"},
        {"offset + size past the end", recordField(good, wad::RECORD_SIZE_FIELD, 4),
         "record 0 ('a.bmp') ends past the end of the archive (offset 92 + size 4 > 95 bytes)"},
        {"offset + size past 32 bits", recordField(recordField(good, wad::RECORD_SIZE_FIELD, INT32_MAX),
                                                   wad::RECORD_OFFSET_FIELD, INT32_MAX),
         "record 0 ('a.bmp') ends past the end of the archive (offset 2147483647 + size 2147483647 > 95 bytes)"},
        {"negative size", recordField(good, wad::RECORD_SIZE_FIELD, -3), "record 0 ('a.bmp') has a negative size (-3)"},
        {"negative offset", recordField(good, wad::RECORD_OFFSET_FIELD, -92),
         "record 0 ('a.bmp') has a negative offset (-92)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeArchive("bad.dat", c.bytes);
        // The child dies in useWad(), while the manager of the parent is untouched and can go on
        // to the next case.
        EXPECT_EXIT(files().useWad("bad.dat"), ::testing::ExitedWithCode(255),
                    report(std::string("Archive 'bad.dat' is damaged: ") + c.damage + ".", "useWad"));
    }

    // A zero-length member that ends exactly at the end of the archive is sound.
    std::vector<uint8_t> zero = recordField(recordField(good, wad::RECORD_OFFSET_FIELD, 95), wad::RECORD_SIZE_FIELD, 0);
    writeArchive("good.dat", zero);
    files().useWad("good.dat");
    EXPECT_TRUE(files().exists("a.bmp"));
    EXPECT_TRUE(bufferBytes("a.bmp").empty());
}

TEST_F(FileManagerTest, MissingArchiveIsTheMissingFileReport)
{
    EXPECT_EXIT(files().useWad("Pluckstormbrood2.dat"), ::testing::ExitedWithCode(255),
                report("File 'Pluckstormbrood2.dat' does not exist.", "verifyFileDisk"));
}

// Without the powers that let root read any file, so that a file its owner may not read
// cannot be opened whoever runs the tests.
void dropFileAccessOverride()
{
    // Process id 0 means the caller. Version 3 spreads the capabilities over two 32-bit words,
    // hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    // The present sets are read first, so that the call below takes away two capabilities and
    // keeps the rest.
    syscall(SYS_capget, &header, data);
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // The quotient picks the word and the remainder the bit: capability 1 is bit 1 of word 0.
        data[capability / 32].effective &= ~(1u << (capability % 32));
    }
    syscall(SYS_capset, &header, data);
}

// The file exists, so the existence check passes and the failure comes from opening it, which is
// why openDisk is named in the report.
TEST_F(FileManagerTest, AFileThatCannotBeOpenedIsReportedWithTheSystemsReason)
{
    writeFileBytes("loose.bin", "bytes");
    std::filesystem::permissions("loose.bin", std::filesystem::perms::none);
    // Run only in the child, so the parent keeps its capabilities for the tests after this one.
    auto openUnreadable = [] {
        dropFileAccessOverride();
        FileBuffer buffer("loose.bin");
    };
    EXPECT_EXIT(openUnreadable(), ::testing::ExitedWithCode(255),
                report("Cannot open 'loose.bin': Permission denied.", "openDisk"));
}

// The directory is still in memory and the member is found there, but its bytes are read from the
// archive on disk. The report therefore names data.dat and not the member.
TEST_F(FileManagerTest, ArchiveRemovedAfterUseWadIsReportedAtOpen)
{
    writeArchive("data.dat", writeWad(MEMBERS));
    files().useWad("data.dat");
    std::filesystem::remove("data.dat");
    EXPECT_EXIT(FileBuffer("sfx/laser.wav"), ::testing::ExitedWithCode(255),
                report("File 'data.dat' does not exist.", "verifyFileDisk"));
}

TEST_F(FileManagerTest, LooseFilesWithoutAnArchive)
{
    std::filesystem::create_directory("gfx");
    writeFileBytes("gfx/a.bmp", "loose");
    writeFileBytes("empty.bin", "");
    EXPECT_TRUE(files().exists("gfx/a.bmp"));
    EXPECT_FALSE(files().exists("gfx/b.bmp"));
    // A directory is not a file, and a pattern is taken as a plain name, not expanded.
    EXPECT_FALSE(files().exists("gfx"));
    EXPECT_FALSE(files().exists("gfx/*.bmp"));
    EXPECT_EQ(bytesText(bufferBytes("gfx/a.bmp")), "loose");
    EXPECT_TRUE(bufferBytes("empty.bin").empty());
    EXPECT_EXIT(FileBuffer("gfx/b.bmp"), ::testing::ExitedWithCode(255),
                report("File 'gfx/b.bmp' does not exist.", "verifyFileDisk"));
}

TEST_F(FileManagerTest, ForceDiskAndEmptyNameGoBackToLooseFiles)
{
    writeArchive("data.dat", writeWad(MEMBERS));
    writeFileBytes("channelLogo.bmp", "logo");
    files().useWad("data.dat");
    EXPECT_FALSE(files().exists("channelLogo.bmp"));

    // The flag outranks the archive without closing it: while it is set only loose files are seen,
    // and clearing it brings the members back without another useWad().
    files().bForceDisk = true;
    EXPECT_TRUE(files().exists("channelLogo.bmp"));
    EXPECT_EQ(bytesText(bufferBytes("channelLogo.bmp")), "logo");
    EXPECT_FALSE(files().exists("sfx/laser.wav"));
    EXPECT_EXIT(FileBuffer("sfx/laser.wav"), ::testing::ExitedWithCode(255),
                report("File 'sfx/laser.wav' does not exist.", "verifyFileDisk"));
    files().bForceDisk = false;
    EXPECT_TRUE(files().exists("sfx/laser.wav"));

    // Unlike the flag, this call ends the use of the archive itself, as bUsingWad shows.
    files().useWad("");
    EXPECT_FALSE(files().bUsingWad);
    EXPECT_TRUE(files().exists("channelLogo.bmp"));
    EXPECT_FALSE(files().exists("sfx/laser.wav"));
    // The directory stays until an archive is named again.
    ASSERT_NE(files().findWadEntry("sfx/laser.wav"), nullptr);
    // The size 4 belongs to the first of the two records with this name.
    EXPECT_EQ(files().findWadEntry("sfx/laser.wav")->size, 4);
}

}  // namespace
