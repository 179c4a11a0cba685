/*
 * Holds disk files and memory files to one contract for reading, seeking and reopening, by running
 * the same sequence of calls on both. The fixture supplies seven known bytes and a directory that
 * is deleted after each test. Further tests cover independent positions, deletion of an open file
 * and the error texts of failed opens.
 */
#include "platform/File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// The disk and memory kinds must behave alike, since the same readers take either.
void expectReadsLikeTheBytes(platform::File& file, const std::vector<uint8_t>& bytes)
{
    // Expects a reader at position 0 and at least four bytes. The steps build on each other's
    // position: with seven bytes, seeking to 3 leaves four to read, -2 from the end gives 5, and
    // one back gives 4.
    EXPECT_EQ(file.getLength(), bytes.size());
    EXPECT_EQ(file.getPosition(), 0u);
    uint8_t buffer[16] = {};
    ASSERT_EQ(file.read(buffer, 2), 2u);
    EXPECT_EQ(buffer[0], bytes[0]);
    EXPECT_EQ(buffer[1], bytes[1]);
    ASSERT_TRUE(file.seek(3, platform::File::SeekFrom::begin));
    ASSERT_EQ(file.read(buffer, 16), bytes.size() - 3);  // short read at the end
    EXPECT_EQ(buffer[0], bytes[3]);
    EXPECT_EQ(file.read(buffer, 16), 0u);
    ASSERT_TRUE(file.seek(-2, platform::File::SeekFrom::end));
    EXPECT_EQ(file.getPosition(), bytes.size() - 2);
    ASSERT_TRUE(file.seek(-1, platform::File::SeekFrom::current));
    EXPECT_EQ(file.getPosition(), bytes.size() - 3);
    // A seek before the start fails and must leave the position where it was.
    EXPECT_FALSE(file.seek(-1, platform::File::SeekFrom::begin));
    EXPECT_EQ(file.getPosition(), bytes.size() - 3);
    // Seeking past the end is allowed; it is the read that then returns nothing.
    ASSERT_TRUE(file.seek(100, platform::File::SeekFrom::begin));
    EXPECT_EQ(file.read(buffer, 16), 0u);
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_dir = std::filesystem::temp_directory_path() / ("pluck-filetest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    const std::vector<uint8_t> m_bytes{10, 11, 12, 13, 14, 15, 16};
};

TEST_F(FileTest, MemoryAndDiskFilesReadTheSame)
{
    auto memory = platform::openMemoryFile(m_bytes.data(), m_bytes.size());
    expectReadsLikeTheBytes(*memory, m_bytes);

    const std::filesystem::path path = m_dir / "seven.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    std::string error;
    auto disk = platform::openDiskFile(path.string(), error);
    ASSERT_NE(disk, nullptr) << error;
    expectReadsLikeTheBytes(*disk, m_bytes);
}

TEST_F(FileTest, ReadersOfOneOpenFileKeepPositionsOfTheirOwn)
{
    const std::filesystem::path path = m_dir / "seven.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    std::string error;
    std::unique_ptr<platform::File> disk = platform::openDiskFile(path.string(), error);
    ASSERT_NE(disk, nullptr) << error;
    std::unique_ptr<platform::File> memory = platform::openMemoryFile(m_bytes.data(), m_bytes.size());
    for (platform::File* file : {disk.get(), memory.get()}) {
        // Moves the first reader to 4 so that a shared position would show: the reopened one must
        // start at 0, and its read must not disturb the first, which still gets byte 4.
        ASSERT_TRUE(file->seek(4, platform::File::SeekFrom::begin));
        std::unique_ptr<platform::File> other = file->reopen();
        EXPECT_EQ(other->getPosition(), 0u);
        uint8_t byte = 0;
        ASSERT_EQ(other->read(&byte, 1), 1u);
        EXPECT_EQ(byte, m_bytes[0]);
        ASSERT_EQ(file->read(&byte, 1), 1u);
        EXPECT_EQ(byte, m_bytes[4]);
    }
    // The file stays open for a reader that outlives the first, and knows it was deleted.
    std::unique_ptr<platform::File> last = disk->reopen();
    disk.reset();
    EXPECT_FALSE(last->removed());
    std::filesystem::remove(path);
    EXPECT_TRUE(last->removed());
    // A memory file has no path, so deleting the disk file leaves it unaffected.
    EXPECT_FALSE(memory->removed());
    // No read has been made through this reader yet, so it is still at 0 as the check requires.
    expectReadsLikeTheBytes(*last, m_bytes);
}

TEST_F(FileTest, OpenFailuresGiveTheSystemReason)
{
    std::string error;
    EXPECT_EQ(platform::openDiskFile((m_dir / "missing.bin").string(), error), nullptr);
    EXPECT_EQ(error, "No such file or directory");
    // The directory exists, so this failure needs a different reason from the missing file.
    EXPECT_EQ(platform::openDiskFile(m_dir.string(), error), nullptr);
    EXPECT_EQ(error, "Is a directory");
}

}  // namespace
