/*
 * Checks how settings are read from the configuration file and what the reading leaves behind in
 * it. Most tests lay down one raw value, read it through a typed reader with a default, then look
 * at the raw text again. Reading is not passive: the reader stores the value it settled on, in its
 * own normal form, so "12abc" becomes "12" in the file. A missing key and an empty value both give
 * the default; how unreadable text is treated differs by type.
 */
#include "engine/Config.h"

#include "platform/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

namespace {

class ConfigTest : public ::testing::Test {
protected:
    // Sets the raw value of [S] k, or removes the file for "no value".
    void given(const std::optional<std::string>& raw)
    {
        // No value and an empty string are different cases: the first leaves no file at all, the
        // second a file with the line "k=".
        std::filesystem::remove(config::FILE_PATH);
        if (raw) {
            writeFileBytes(config::FILE_PATH, "[S]\r\nk=" + *raw + "\r\n");
        }
    }
    std::string writtenBack() { return platform::getProfileString("S", "k", "<none>", config::FILE_PATH); }

    TempWorkDir dir;
};

}  // namespace

TEST_F(ConfigTest, YesNo)
{
    struct Case {
        std::optional<std::string> raw;
        bool def;
        bool expected;
    };
    // A capital Y at the start decides, so "Yep" is yes while "yes", "1" and "True" are no. Quotes
    // around the value are taken off first. Each row with a non-empty value has the opposite
    // default, which proves that the value was used and not the default.
    const Case cases[] = {
        {std::nullopt, true, true}, {std::nullopt, false, false}, {"", true, true}, {"Y", false, true},
        {"Yes", false, true},       {"Yep", false, true},         {"yes", true, false}, {"1", true, false},
        {"True", true, false},      {"No", true, false},          {"\"Yes\"", false, true},
    };
    for (const Case& c : cases) {
        given(c.raw);
        EXPECT_EQ(config::readYesNo("S", "k", c.def), c.expected) << c.raw.value_or("<missing>");
        EXPECT_EQ(writtenBack(), c.expected ? "Yes" : "No");
    }
}

TEST_F(ConfigTest, Integers)
{
    struct Case {
        std::optional<std::string> raw;
        int expected;
    };
    // Reading stops at the first character that does not fit, so "3.9" gives 3. Text without
    // digits gives 0 and not the default 7. Numbers out of range stop at the limits of int.
    const Case cases[] = {
        {std::nullopt, 7}, {"", 7},         {"42", 42},          {"-5", -5},          {"+8", 8},
        {"12abc", 12},     {"letters", 0},  {"-", 0},            {"3.9", 3},          {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        given(c.raw);
        EXPECT_EQ(config::readInt("S", "k", 7), c.expected) << c.raw.value_or("<missing>");
        EXPECT_EQ(writtenBack(), std::to_string(c.expected));
    }
}

TEST_F(ConfigTest, SixteenBitIntegersKeepTheLowBitsAndWriteThemUnsigned)
{
    struct Case {
        std::optional<std::string> raw;
        uint16_t expected;
    };
    // 65538 is 65536 + 2, so 2 is left; -1 becomes 65535 and is stored as that.
    const Case cases[] = {{std::nullopt, 2}, {"65538", 2}, {"16", 16}, {"-1", 65535}, {"x", 0}};
    for (const Case& c : cases) {
        given(c.raw);
        EXPECT_EQ(config::readInt16("S", "k", 2), c.expected) << c.raw.value_or("<missing>");
        EXPECT_EQ(writtenBack(), std::to_string(c.expected));
    }
}

TEST_F(ConfigTest, RealsTakeOnlyADecimalNumberAtTheStart)
{
    struct Case {
        std::optional<std::string> raw;
        double expected;
        const char* written;
    };
    // Unlike the integers, text that does not start with a number gives the default. An exponent
    // without digits is ignored ("3e" is 3), and "0x10" ends at the x and gives 0. The value
    // returned keeps its precision but the file gets eight decimals: 0.123456789 is stored as
    // 0.12345679, which is what a later read would find.
    const Case cases[] = {
        {std::nullopt, 0.04, "0.04000000"},
        {"", 0.04, "0.04000000"},
        {"0.02", 0.02, "0.02000000"},
        {"1", 1.0, "1.00000000"},
        {"-2.5", -2.5, "-2.50000000"},
        {"+.5", 0.5, "0.50000000"},
        {"5.", 5.0, "5.00000000"},
        {"1e-2", 0.01, "0.01000000"},
        {"2.5E1x", 25.0, "25.00000000"},
        {"3e", 3.0, "3.00000000"},
        {"3e+", 3.0, "3.00000000"},
        {"0x10", 0.0, "0.00000000"},
        {"0.123456789", 0.123456789, "0.12345679"},
        {"letters", 0.04, "0.04000000"},
        {".", 0.04, "0.04000000"},
        {"-", 0.04, "0.04000000"},
        {"inf", 0.04, "0.04000000"},
        {"INFINITY", 0.04, "0.04000000"},
        {"nan", 0.04, "0.04000000"},
        {"e5", 0.04, "0.04000000"},
    };
    for (const Case& c : cases) {
        given(c.raw);
        EXPECT_DOUBLE_EQ(config::readReal("S", "k", 0.04), c.expected) << c.raw.value_or("<missing>");
        EXPECT_EQ(writtenBack(), c.written) << c.raw.value_or("<missing>");
    }
    // Out of range the number reads as "%lf" gives it: infinite, or zero.
    EXPECT_TRUE(std::isinf(*config::parseReal("1e999")));
    EXPECT_EQ(*config::parseReal("1e-999"), 0.0);
}

TEST_F(ConfigTest, Text)
{
    given(std::nullopt);
    EXPECT_EQ(config::readText("S", "k", "default"), "default");
    EXPECT_EQ(writtenBack(), "default");
    // An empty text cannot be told from a missing one: both give the default.
    given("");
    EXPECT_EQ(config::readText("S", "k", "default"), "default");
    given("edited by a user");
    EXPECT_EQ(config::readText("S", "k", "default"), "edited by a user");
    EXPECT_EQ(writtenBack(), "edited by a user");
}

TEST_F(ConfigTest, AFirstStartWritesKeysInReadingOrder)
{
    // No file is laid down first, so each call adds its key with the default. The order of these
    // calls is the order expected in the file.
    config::readText("Vyn", "warning", "note");
    config::readInt("Vyn", "debugLevel", 0);
    config::readYesNo("Vyn", "bRelease", true);
    config::readReal("Vyn", "frameRate", 0.04);
    config::readText("Logger", "logFilename", "Pluckstormbrood2.log");
    config::readYesNo("FileManager", "bWadInMemory", false);
    config::readInt("VynDraw", "width", 640);
    // Compared byte for byte: CRLF line ends, one header for the four keys of [Vyn], and no blank
    // line between sections.
    EXPECT_EQ(readFileBytes(config::FILE_PATH),
              "[Vyn]\r\nwarning=note\r\ndebugLevel=0\r\nbRelease=Yes\r\nframeRate=0.04000000\r\n"
              "[Logger]\r\nlogFilename=Pluckstormbrood2.log\r\n"
              "[FileManager]\r\nbWadInMemory=No\r\n"
              "[VynDraw]\r\nwidth=640\r\n");
}

TEST_F(ConfigTest, AReadOnlyFileStillGivesTheValuesRead)
{
    writeFileBytes(config::FILE_PATH, "[Vyn]\nbRelease=yes\n");
    std::filesystem::permissions(config::FILE_PATH, std::filesystem::perms::owner_read);
    // The lower-case "yes" reads as no against a default of yes, so the answer comes from the file
    // although "No" may not be stored.
    EXPECT_FALSE(config::readYesNo("Vyn", "bRelease", true));
    EXPECT_EQ(config::readInt("Vyn", "debugLevel", 3), 3);
}
