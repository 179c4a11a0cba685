/*
 * Feeds parseScript whole texts and compares what comes back. A good text must yield its commands
 * in order with an empty error, and a faulty one a single message and no commands. The second
 * argument is the name put in front of the line number in a message, as in "bad.txt:1:"; no test
 * here creates a file of that name.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, EveryCommandReadsWithItsFrameAndLine)
{
    const ParsedScript parsed = parseScript("# a bug report\n"
                                            "\n"
                                            "1 key 57 down   # fire\n"
                                            "1\tkey 57 up\r\n"
                                            "2 key 256 down\n"
                                            "2 key 311 up\n"
                                            "3 mouse -12 2147483647\n"
                                            "3 button 1 down\n"
                                            "40 shot pictures/menu.png\n"
                                            "40 quit\n",
                                            "run.txt");
    ASSERT_EQ(parsed.error, "");
    // Fields that a command does not use are expected to be zero, false or empty: the mouse row
    // has code 0 and down false, the key rows have dx and dy 0. INT32_MAX is the largest count
    // accepted; one more is refused in the table of faults.
    const struct {
        int line;
        int frame;
        Kind kind;
        int code;
        bool down;
        int32_t dx;
        int32_t dy;
        const char* file;
    } expected[] = {
        {3, 1, Kind::Key, 57, true, 0, 0, ""},          {4, 1, Kind::Key, 57, false, 0, 0, ""},
        {5, 2, Kind::Key, 256, true, 0, 0, ""},         {6, 2, Kind::Key, 311, false, 0, 0, ""},
        {7, 3, Kind::Mouse, 0, false, -12, INT32_MAX, ""}, {8, 3, Kind::Button, 1, true, 0, 0, ""},
        {9, 40, Kind::Shot, 0, false, 0, 0, "pictures/menu.png"}, {10, 40, Kind::Quit, 0, false, 0, 0, ""},
    };
    // This check is fatal because the loop indexes the commands by the length of the table and
    // would read past the end of a shorter list.
    ASSERT_EQ(parsed.commands.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ScriptCommand& c = parsed.commands[i];
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(c.line, expected[i].line);
        EXPECT_EQ(c.frame, expected[i].frame);
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.code, expected[i].code);
        EXPECT_EQ(c.down, expected[i].down);
        EXPECT_EQ(c.dx, expected[i].dx);
        EXPECT_EQ(c.dy, expected[i].dy);
        EXPECT_EQ(c.file, expected[i].file);
    }
}

// A script without commands is a valid result, even when a line holds nothing but blanks.
TEST(Script, AScriptOfCommentsHasNoCommands)
{
    const ParsedScript parsed = parseScript("# nothing yet\n\n   \n", "empty.txt");
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.commands.empty());
}

TEST(Script, AFaultyLineIsOneMessageWithTheScriptAndTheLine)
{
    const std::string noInput = "frame 0 reads no input (its poll takes hold of the devices): input begins at frame 1";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"5 key 57 sideways", "bad.txt:1: 'sideways' is not down or up"},
        {"# x\n1 kee 57 down", "bad.txt:2: unknown command 'kee' (key, mouse, button, shot or quit)"},
        {"10 shot a.bmp\n5 quit", "bad.txt:2: frame 5 comes after frame 10 of line 1: the frames must not go down"},
        {"5 quit\n5 shot a.bmp\n6 key 1 down", "bad.txt:3: frame 6 comes after the quit in frame 5 (line 1)"},
        {"0 key 57 down", "bad.txt:1: " + noInput},
        {"0 mouse 1 1", "bad.txt:1: " + noInput},
        {"1 key 0 down", "bad.txt:1: key code 0 is not a key code (1 to 311)"},
        {"1 key 312 down", "bad.txt:1: key code 312 is not a key code (1 to 311)"},
        {"1 key 260 down", "bad.txt:1: key code 260 belongs to no device"},
        {"1 key 271 down", "bad.txt:1: key code 271 belongs to no device"},
        {"1 key 304 down", "bad.txt:1: key code 304 is mouse motion: move the mouse with 'N mouse DX DY'"},
        {"1 key 307 down", "bad.txt:1: key code 307 is mouse motion: move the mouse with 'N mouse DX DY'"},
        {"1 key space down", "bad.txt:1: 'space' is not a key code"},
        {"1 key 57", "bad.txt:1: key needs a key code and down or up"},
        {"1 mouse 3", "bad.txt:1: mouse needs two counts, DX and DY"},
        {"1 mouse 3 2147483648", "bad.txt:1: '2147483648' is not a count of mouse motion"},
        {"1 mouse 3 4 5", "bad.txt:1: unexpected '5' after the mouse command"},
        {"1 button 4 down", "bad.txt:1: mouse button '4' is not 0 (left), 1 (right), 2 (middle) or 3"},
        {"1 shot", "bad.txt:1: shot needs a file name"},
        {"1 shot my picture.bmp", "bad.txt:1: unexpected 'picture.bmp' after the shot command"},
        {"1 quit now", "bad.txt:1: unexpected 'now' after the quit command"},
        {"3", "bad.txt:1: frame 3 has no command"},
        {"-1 quit", "bad.txt:1: a command begins with its frame number, not '-1'"},
        {"quit", "bad.txt:1: a command begins with its frame number, not 'quit'"},
        {"99999999999 quit", "bad.txt:1: a command begins with its frame number, not '99999999999'"},
    };
    for (const auto& c : cases) {
        const ParsedScript parsed = parseScript(c.text, "bad.txt");
        EXPECT_EQ(parsed.error, c.message) << c.text;
        // Commands read before the fault are dropped too: "10 shot a.bmp" is good by itself, but
        // with "5 quit" after it the list must be empty.
        EXPECT_TRUE(parsed.commands.empty()) << c.text;
    }
}

}  // namespace
