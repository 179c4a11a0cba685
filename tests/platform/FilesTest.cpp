/*
 * Checks the file helpers and the line writer by comparing exact bytes on disk, including the
 * cases where a path is missing or is a folder.
 */
#include "platform/Files.h"
#include "platform/TextFile.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Files, ExistenceAndCopyWithOverwrite)
{
    TempWorkDir dir;
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(platform::fileExists("missing"));
    EXPECT_FALSE(platform::fileExists("folder"));

    // The length is passed because the text holds a zero byte, where a plain C string would end
    // after "a".
    std::string bytes("a\0b\r\nc", 6);
    writeFileBytes("source", bytes);
    writeFileBytes("target", "older and longer content");
    EXPECT_TRUE(platform::fileExists("source"));
    EXPECT_TRUE(platform::copyFile("source", "target"));
    EXPECT_EQ(readFileBytes("target"), bytes);

    // A failed copy must not empty the target first.
    EXPECT_FALSE(platform::copyFile("missing", "target"));
    EXPECT_EQ(readFileBytes("target"), bytes);
    EXPECT_FALSE(platform::copyFile("source", "no-folder/target"));
}

TEST(TextFile, LinesEndInCrLfAndAreOnDiskAtOnce)
{
    TempWorkDir dir;
    writeFileBytes("out.txt", "old content that must go");
    platform::TextFile file;
    ASSERT_TRUE(file.open("out.txt"));
    EXPECT_TRUE(file.writeLine("first"));
    // Read while the file is still open, so the line must already have left any buffer.
    EXPECT_EQ(readFileBytes("out.txt"), "first\r\n");
    // A newline inside the text also becomes CR LF.
    EXPECT_TRUE(file.writeLine("two\nparts"));
    EXPECT_TRUE(file.writeLine(""));
    EXPECT_EQ(readFileBytes("out.txt"), "first\r\ntwo\r\nparts\r\n\r\n");
    file.close();
    EXPECT_FALSE(file.writeLine("closed"));

    platform::TextFile bad;
    EXPECT_FALSE(bad.open("no-folder/out.txt"));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(bad.writeLine("x"));
}
