/*
 * Checks reading and writing single keys of an INI file, with written files compared byte for
 * byte. Each table row starts from its own file, or from none, calls getProfileString or
 * writeProfileString and compares the outcome; a write row is also read back. Reading is lenient
 * about case, blanks, quotes and line ends, while writing leaves the other lines as they were. The
 * last two tests cover writes that fail, which return false and leave the old file untouched.
 */
#include "platform/Profile.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr const char* PATH = "./test.ini";

// A file that a user edited: comments, blank lines, odd spacing and case, extra keys.
const std::string EDITED =
    "; settings\r\n"
    "[Vyn]\r\n"
    "warning=Do not touch\r\n"
    "  DebugLevel =  2  \r\n"
    "; my note\r\n"
    "myOwnKey=kept\r\n"
    "\r\n"
    "[logger]\r\n"
    "logFilename=\"quoted name.log\"\r\n"
    "[Vyn]\r\n"
    "debugLevel=9\r\n"
    "late=1\r\n";

struct ReadCase {
    const char* what;
    std::optional<std::string> file;  // none: no file at all
    const char* section;
    const char* key;
    std::string expected;
};

class ProfileTest : public ::testing::Test {
protected:
    TempWorkDir dir;
};

}  // namespace

TEST_F(ProfileTest, ReadRules)
{
    const std::string longValue(300, 'x');
    // "DEF" is passed as the default, so a row expecting it shows that nothing was found. The
    // search goes on past the first [Vyn]: debugLevel gives 2 from the first section and not 9
    // from the second, while late is found though only the second has it. Quotes come off once and
    // only in pairs, so ""x"" becomes "x".
    const ReadCase cases[] = {
        {"missing file gives the default", std::nullopt, "Vyn", "warning", "DEF"},
        {"missing section", EDITED, "VynDraw", "width", "DEF"},
        {"missing key", EDITED, "Vyn", "bRelease", "DEF"},
        {"plain value", EDITED, "Vyn", "warning", "Do not touch"},
        {"names ignore case, value trimmed", EDITED, "VYN", "debuglevel", "2"},
        {"first match wins over a later duplicate section", EDITED, "Vyn", "debugLevel", "2"},
        {"a key of a later duplicate section is found", EDITED, "vyn", "LATE", "1"},
        {"one pair of quotes is stripped", EDITED, "Logger", "logFilename", "quoted name.log"},
        {"comment lines are no keys", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
        {"LF line ends", "[A]\nk=v\n[B]\nk=w\n", "B", "k", "w"},
        {"CR LF line ends", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"last line without a line end", "[A]\nk=v", "A", "k", "v"},
        {"single quotes too", "[A]\nk='a b'\n", "A", "k", "a b"},
        {"only one pair of quotes", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\""},
        {"unmatched quote stays", "[A]\nk=\"x\n", "A", "k", "\"x"},
        {"empty value is empty, not the default", "[A]\nk=\n", "A", "k", ""},
        {"value keeps inner blanks and equals signs", "[A]\nk = a = b \n", "A", "k", "a = b"},
        {"at most 255 characters", "[A]\nk=" + longValue + "\n", "A", "k", std::string(255, 'x')},
        {"keys before any section belong to none", "k=top\n[A]\n", "A", "k", "DEF"},
        {"section header with blanks", "  [ A ]  \nk=v\n", "a", "k", "v"},
    };
    for (const ReadCase& c : cases) {
        // Without this, a row with no file would read the one left by the row before. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(PATH);
        if (c.file) {
            writeFileBytes(PATH, *c.file);
        }
        EXPECT_EQ(platform::getProfileString(c.section, c.key, "DEF", PATH), c.expected) << c.what;
    }
}

TEST_F(ProfileTest, WriteRules)
{
    struct WriteCase {
        const char* what;
        std::optional<std::string> before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // A new key goes into the first section of that name, behind its last key and before the blank
    // line. A replaced line is written anew with the caller's spelling, so "  DebugLevel =  2  "
    // becomes debuglevel=0, but it keeps its own line end, or its lack of one. Added lines take
    // the line end of the file's first line, which also completes an unterminated last line; a new
    // or empty file gets CR LF.
    const WriteCase cases[] = {
        {"a missing file is created", std::nullopt, "Vyn", "warning", "w", "[Vyn]\r\nwarning=w\r\n"},
        {"a new key goes after the last key of its section", EDITED, "Vyn", "bRelease", "Yes",
         "; settings\r\n[Vyn]\r\nwarning=Do not touch\r\n  DebugLevel =  2  \r\n; my note\r\nmyOwnKey=kept\r\n"
         "bRelease=Yes\r\n\r\n[logger]\r\nlogFilename=\"quoted name.log\"\r\n[Vyn]\r\ndebugLevel=9\r\nlate=1\r\n"},
        {"an existing key is replaced in place, every other line kept", EDITED, "vyn", "debuglevel", "0",
         "; settings\r\n[Vyn]\r\nwarning=Do not touch\r\ndebuglevel=0\r\n; my note\r\nmyOwnKey=kept\r\n"
         "\r\n[logger]\r\nlogFilename=\"quoted name.log\"\r\n[Vyn]\r\ndebugLevel=9\r\nlate=1\r\n"},
        {"a new section is appended", EDITED, "VynSound", "bMute", "No", EDITED + "[VynSound]\r\nbMute=No\r\n"},
        {"LF files stay LF", "[A]\nk=1\n", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        {"an unterminated last line gets its end when a line follows", "[A]\nk=1", "B", "j", "2",
         "[A]\nk=1\n[B]\nj=2\n"},
        {"an unterminated last line replaced in place", "[A]\nk=1", "A", "k", "3", "[A]\nk=3"},
        {"a section with no keys takes the key after its header", "[A]\n\n[B]\nx=1\n", "A", "k", "v",
         "[A]\nk=v\n\n[B]\nx=1\n"},
        {"an empty file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"each line keeps its own line end", "[A]\r\nk=1\nj=2\r\n[B]\nx=1\n", "A", "k", "5",
         "[A]\r\nk=5\nj=2\r\n[B]\nx=1\n"},
        {"added lines end as the first line does", "[A]\nk=1\r\n[B]\r\nx=1", "B", "y", "2",
         "[A]\nk=1\r\n[B]\r\nx=1\ny=2\n"},
    };
    for (const WriteCase& c : cases) {
        std::filesystem::remove(PATH);
        if (c.before) {
            writeFileBytes(PATH, *c.before);
        }
        EXPECT_TRUE(platform::writeProfileString(c.section, c.key, c.value, PATH)) << c.what;
        EXPECT_EQ(readFileBytes(PATH), c.after) << c.what;
        EXPECT_EQ(platform::getProfileString(c.section, c.key, "DEF", PATH), c.value) << c.what;
    }
}

// The write runs in a child whose files may not grow past 400 bytes, as on a disk that
// fills up during the write: the old file stays whole and no temporary file is left.
TEST_F(ProfileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    // The fast style forks this process, so the child carries on with the fixture and file made
    // here instead of starting the test anew.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The old file is 324 bytes and fits under the limit. The added line is 4 + 200 + 2 bytes,
    // which makes 530, so the new content cannot be written in full.
    const std::string before = "[A]\r\nk=1\r\n; " + std::string(300, 'n') + "\r\n[B]\r\nx=1\r\n";
    writeFileBytes(PATH, before);
    auto writeOverTheLimit = [] {
        // Passing the limit raises SIGXFSZ, which would kill the child; ignored, it makes the
        // write itself fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{400, 400};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = platform::writeProfileString("A", "new", std::string(200, 'v'), PATH);
        // Exit code 0 stands for the expected outcome, a write that reported failure.
        std::_Exit(written ? 1 : 0);
    };
    EXPECT_EXIT(writeOverTheLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFileBytes(PATH), before);
    EXPECT_FALSE(std::filesystem::exists(std::string(PATH) + ".tmp"));
}

TEST_F(ProfileTest, AFailedWriteIsSilentAndChangesNothing)
{
    EXPECT_FALSE(platform::writeProfileString("A", "k", "2", "no-such-folder/x.ini"));
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));

    writeFileBytes(PATH, "[A]\nk=1\n");
    // A rename over the file needs only write permission on the folder, so a writer that replaces
    // files that way has to respect the read-only file itself.
    std::filesystem::permissions(PATH, std::filesystem::perms::owner_read);
    bool written = platform::writeProfileString("A", "k", "2", PATH);
    if (written && geteuid() == 0) {
        GTEST_SKIP() << "running as root, which ignores file permissions";
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFileBytes(PATH), "[A]\nk=1\n");
}
