/*
 * Checks the log file by building a Logger in a temporary directory and reading back the bytes it
 * leaves there. The constructor takes the file name from the configuration file, creates the log
 * and writes the header, so a test that wants another name must write the configuration first. The
 * crash copy and the case of a log that cannot be created are covered too.
 */
#include "engine/Logger.h"

#include "engine/Config.h"
#include "platform/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

class LoggerTest : public ::testing::Test {
protected:
    // As a fixture member it exists before a test body builds its first Logger and outlives the
    // last one.
    TempWorkDir dir;
};

}  // namespace

TEST_F(LoggerTest, HeaderThenOneCrLfLinePerCall)
{
    // Old content has to vanish: the match below covers the whole file, so a line left from before
    // would fail it.
    writeFileBytes("Pluckstormbrood2.log", "a previous run's log\r\n");
    {
        Logger logger;
        EXPECT_EQ(logger.fileName, "Pluckstormbrood2.log");
        logger.log("%s(): %s", "Vyn::Vyn", "Started.");
        // The percent sign inside the argument must come out as it is, which shows that the
        // formatted text is not used as a format again.
        logger.log("%d%% of %s", 50, "100%");
        // Every line is on disk as soon as it is logged.
        std::string text = readFileBytes("Pluckstormbrood2.log");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m,
                                     std::regex("Application: Pluckstormbrood2  version 2\\.60qzx English\r\n"
                                                "Log date: ([^\r\n]+)\r\n"
                                                "Vyn::Vyn\\(\\): Started\\.\r\n"
                                                "50% of 100%\r\n")))
            << text;
    }
    // The test wrote no configuration itself, so the name found here was stored by the Logger.
    EXPECT_EQ(platform::getProfileString("Logger", "logFilename", "", config::FILE_PATH), "Pluckstormbrood2.log");
}

TEST_F(LoggerTest, TheDateLineUsesTheLocaleDateAndTimeForm)
{
    Logger logger;
    std::string text = readFileBytes("Pluckstormbrood2.log");
    // The label "Log date: " is 10 characters long, so start is the first character of the date.
    std::size_t start = text.find("Log date: ") + 10;
    std::string date = text.substr(start, text.find("\r\n", start) - start);
    // In the C locale "%c" is "Sat Dec 19 03:53:28 2026".
    EXPECT_TRUE(std::regex_match(date, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}")))
        << date;
}

TEST_F(LoggerTest, TheNameComesFromTheConfigurationAndAnEmptyValueKeepsTheDefault)
{
    writeFileBytes(config::FILE_PATH, "[Logger]\nlogFilename=\n");
    {
        Logger logger;
        EXPECT_EQ(logger.fileName, "Pluckstormbrood2.log");
    }
    writeFileBytes(config::FILE_PATH, "[Logger]\nlogFilename=other.txt\n");
    Logger logger;
    EXPECT_EQ(logger.fileName, "other.txt");
    EXPECT_TRUE(std::filesystem::exists("other.txt"));
}

TEST_F(LoggerTest, ACrashCopyReplacesTheOldOneAndPrefixesTheWholeName)
{
    writeFileBytes("crash.Pluckstormbrood2.log", "an earlier crash");
    Logger logger;
    logger.log("last words");
    // The copy is made while the log is still open, and it must already hold the last line.
    logger.saveCrashCopy();
    EXPECT_EQ(readFileBytes("crash.Pluckstormbrood2.log"), readFileBytes("Pluckstormbrood2.log"));

    // In a folder the prefix goes before the folder too, so the copy needs a folder of that name.
    std::filesystem::create_directory("logs");
    writeFileBytes(config::FILE_PATH, "[Logger]\nlogFilename=logs/run.log\n");
    Logger inFolder;
    inFolder.log("x");
    inFolder.saveCrashCopy();
    // Without the folder no copy appears, and the call returns quietly.
    EXPECT_FALSE(std::filesystem::exists("crash.logs/run.log"));
    std::filesystem::create_directory("crash.logs");
    inFolder.saveCrashCopy();
    EXPECT_EQ(readFileBytes("crash.logs/run.log"), readFileBytes("logs/run.log"));
}

TEST_F(LoggerTest, ALogThatCannotBeCreatedIsSilent)
{
    writeFileBytes(config::FILE_PATH, "[Logger]\nlogFilename=no-such-folder/run.log\n");
    Logger logger;
    // With no file open, log() and saveCrashCopy() must both return without touching pFile.
    EXPECT_EQ(logger.pFile, nullptr);
    logger.log("nothing %s", "happens");
    logger.saveCrashCopy();
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
}
