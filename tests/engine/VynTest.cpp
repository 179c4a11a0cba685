/*
 * Checks the engine object as a whole: the order in which its services start, the settings it
 * reads and writes, and its frame loop with statistics and overlay. A scripted root advances the
 * headless clock inside a frame, so frame times are known in advance and long runs finish quickly.
 * Startup and shutdown are judged by the log and settings files, which can still be read after the
 * engine has been deleted. The global pointer vyn gives the root access to the running engine's
 * counters.
 */
#include "engine/Vyn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ListItem.h"
#include "platform/headless/HeadlessClock.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::headless::clockCounter;
using platform::headless::stepClockSeconds;

// Returns the log lines of one function in log order, with the "name(): " prefix cut off.
// Searching backwards from position 0 can only match at the start of a line, so a line that
// mentions the function further on is not taken.
std::vector<std::string> engineLinesOf(const std::string& function)
{
    std::vector<std::string> found;
    std::string prefix = function + "(): ";
    for (const std::string& line : logLines()) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    }
    return found;
}

// A root whose every frame takes a scripted time and reports scripted counts.
class ScriptedRoot final : public ListItem {
public:
    // The list must not be empty, because update() takes the index modulo its size.
    explicit ScriptedRoot(std::vector<double> frameTimes) : times(std::move(frameTimes)) {}

    // Moving the clock here is what gives the frame its length, as the engine measures the time
    // around the root's update. The list repeats: with three times, the fourth frame uses the
    // first again. The counters are set to differing values so that a mix-up in the printed line
    // would show.
    void update() override
    {
        seenFrameCounts.push_back(vyn->frameCount);
        stepClockSeconds(times[next % times.size()]);
        next++;
        vyn->spritesProcessed = 4;
        vyn->spritesDrawn = 3;
        vyn->surfacesDrawn = 5;
        vyn->collisionTests = 6;
    }

    std::vector<double> times;
    std::size_t next = 0;
    // The engine's frameCount as the root saw it on each update, so it holds the number of frames
    // finished before that one.
    std::vector<int> seenFrameCounts;
};

class VynTest : public EngineFixture {};

TEST_F(VynTest, StartsInOrderAndWritesItsSettings)
{
    EXPECT_EQ(vyn, &engine());
    std::vector<std::string> lines = logLines();
    // Ends the test here if the log is too short, because the next lines index into it.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Application: Pluckstormbrood2  version 2.60qzx English");
    EXPECT_EQ(lines[1].rfind("Log date: ", 0), 0u);
    EXPECT_EQ(lines[2], "VynDX7.NET game engine");
    EXPECT_EQ(lines[3], "Version: VynDX7.NET Thu Oct 30 21:50:48 2003");
    EXPECT_EQ(lines[4], "Vyn::dumpSystemInfo(): Operating system version : unknown");
    EXPECT_EQ(lines.back(), "Vyn::Vyn(): Started.");

    // The services start after the system description, each done before the next begins.
    const char* const inOrder[] = {
        "Vyn::dumpSystemInfo(): dwAvailVirtual: ",
        "ErrorManager::ErrorManager(): Starting...", "ErrorManager::ErrorManager(): Started.",
        "TimeKeeper::TimeKeeper(): Starting...",     "TimeKeeper::TimeKeeper(): Started.",
        "FileManager::FileManager(): Starting...",   "FileManager::FileManager(): Started.",
        "VynDraw::VynDraw(): Starting.",             "VynDraw::VynDraw(): Started.",
        "VynInput::VynInput(): Starting...",         "VynInput::VynInput(): Started.",
        "VynSound::VynSound(): Starting...",         "VynSound::VynSound(): Started...",
        "Vyn::Vyn(): Started.",
    };
    size_t previous = 0;
    for (const char* line : inOrder) {
        const size_t at = lineIndexWith(lines, line);
        EXPECT_LT(at, lines.size()) << line;
        EXPECT_LT(previous, at) << line;
        previous = at;
    }

    // The engine's own keys come first, then those of the services in their order.
    const std::string engineKeys =
        "[Vyn]\r\nwarning=Do NOT modify this file unless you are explicitly instructed to do so!\r\n"
        "debugLevel=0\r\nbRelease=Yes\r\nframeRate=0.04000000\r\n[Logger]\r\n";
    // Only the beginning of the file is compared, up to the next section's heading. This proves
    // that nothing else stands among the engine's own keys, while later sections may change
    // freely.
    EXPECT_EQ(readFileBytes("Pluckstormbrood2.cfg").substr(0, engineKeys.size()), engineKeys);
    EXPECT_TRUE(engine().bRelease);
    EXPECT_EQ(engine().debugLevel, 0);
    EXPECT_DOUBLE_EQ(engine().timer.period, 0.04);
    EXPECT_EQ(engine().osName, "unknown");
}

TEST_F(VynTest, SystemDescriptionLinesComeInOrder)
{
    std::vector<std::string> info = engineLinesOf("Vyn::dumpSystemInfo");
    const std::vector<std::string> keys = {
        "Operating system version : ", "dwMajorVersion: ", "dwMinorVersion: ", "dwBuildNumber: ",
        "szCSDVersion: ",              "Memory information:", "dwMemoryLoad: ", "dwTotalPhys: ",
        "dwAvailPhys: ",               "dwTotalPageFile: ",   "dwAvailPageFile: ", "dwTotalVirtual: ",
        "dwAvailVirtual: ",
    };
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(info.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(info[i].rfind(keys[i], 0), 0u) << info[i];
    // Hexadecimal version fields of eight digits; memory figures never negative.
    EXPECT_EQ(info[1].size(), std::string("dwMajorVersion: ").size() + 8);
    // Index 6 is dwMemoryLoad, the first line with a memory figure. Parsing starts right behind
    // the key, and a figure that had wrapped around to a negative number would fail.
    for (std::size_t i = 6; i < info.size(); ++i) {
        long value = std::strtol(info[i].c_str() + keys[i].size(), nullptr, 10);
        EXPECT_GE(value, 0) << info[i];
    }
}

TEST_F(VynTest, DeletingTheEngineClearsItsPointer)
{
    deleteEngine();
    EXPECT_EQ(vyn, nullptr);
    std::vector<std::string> lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Vyn::~Vyn(): Clean exit.");
    // No frame ran: no summary line.
    EXPECT_TRUE(engineLinesOf("Vyn::~Vyn").size() == 1);
}

TEST(VynWithoutLog, ALogThatCannotBeCreatedLeavesTheEngineRunning)
{
    // The folder does not exist and must not be created, so opening the log fails. The engine has
    // to start, run a frame and shut down without it.
    ScopedEngine scoped("[Logger]\nlogFilename=no-such-folder/run.log\n");
    ScriptedRoot root({0.010});
    scoped.engine().runFrame(&root);
    EXPECT_EQ(scoped.engine().frameCount, 1);
    scoped.deleteEngine();
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
    // The settings are still written, the log's name among them.
    EXPECT_NE(readFileBytes("Pluckstormbrood2.cfg").find("logFilename=no-such-folder/run.log"), std::string::npos);
}

TEST_F(VynTest, FrameLoopKeepsStatisticsOnTheVirtualClock)
{
    ScriptedRoot root({0.005, 0.015, 0.010});
    int64_t begin = clockCounter();
    // Restarts the timer so that the first period is counted from here and not from the engine's
    // construction.
    engine().timer.start(engine().timer.period);
    constexpr int FRAMES = 3000;
    // 3000 frames go through the three times exactly 1000 times. That makes 1000 * 0.030 = 30
    // seconds of work and an average of 10 ms.
    for (int i = 0; i < FRAMES; ++i) engine().runFrame(&root);

    EXPECT_EQ(engine().frameCount, FRAMES);
    EXPECT_EQ(root.seenFrameCounts.front(), 0);
    EXPECT_EQ(root.seenFrameCounts.back(), FRAMES - 1);
    EXPECT_NEAR(engine().frameTimeMin, 0.005, 1e-9);
    EXPECT_NEAR(engine().frameTimeMax, 0.015, 1e-9);
    EXPECT_NEAR(engine().frameTimeSum, FRAMES * 0.010, 1e-6);
    // Every frame lasted exactly its period: two minutes of game in moments.
    EXPECT_NEAR(static_cast<double>(clockCounter() - begin) * 1e-9, FRAMES * 0.04, 1e-3);

    EXPECT_EQ(engine().countsLine(), "sprites=3/4 surfaces=5 collisions=6");
    // The values are kept in seconds and printed in milliseconds; 0.010 seconds gives 1 / 0.010 =
    // 100 frames per second.
    EXPECT_EQ(engine().frameLine(0.010), "frame=10.0ms(100.0fps) min=5.0ms max=15.0ms accuracy=0.0ms");

    deleteEngine();
    std::vector<std::string> exitLines = engineLinesOf("Vyn::~Vyn");
    ASSERT_EQ(exitLines.size(), 2u);
    EXPECT_EQ(exitLines[0], "Rendered 3000 frames, min=5.0ms, max=15.0ms, avg=10.0ms.");
    EXPECT_EQ(exitLines[1], "Clean exit.");
}

// The first frame has to replace the starting values of both extremes. A minimum that began at 0
// and was merely compared would never rise to 0.012.
TEST_F(VynTest, FirstFrameSetsBothExtremes)
{
    ScriptedRoot root({0.012});
    engine().timer.start(0.04);
    engine().runFrame(&root);
    EXPECT_NEAR(engine().frameTimeMin, 0.012, 1e-9);
    EXPECT_NEAR(engine().frameTimeMax, 0.012, 1e-9);
    // The counters start over every frame, before the root runs.
    engine().runFrame(nullptr);
    EXPECT_EQ(engine().spritesDrawn, 0);
    EXPECT_EQ(engine().collisionTests, 0);
}

// The frame statistics are printed over the picture from debug level 1 on, after the root
// has drawn and before the flip; at level 0 nothing is printed.
TEST_F(VynTest, OnlyADebugLevelAbove0PrintsTheStatistics)
{
    ScriptedRoot root({0.010});
    DrawRecorder drawn;
    // The last 0 shows that the overlay goes away again when the level is lowered while the engine
    // runs.
    for (int level : {0, 1, 3, 0}) {
        SCOPED_TRACE(level);
        engine().debugLevel = level;
        engine().runFrame(&root);
        const auto texts = recordsOf(drawn.last(), platform::DrawKind::Text);
        if (level == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 2u);
        // Just the start is compared, as the extremes and the lateness depend on the frames
        // already run.
        EXPECT_EQ(texts[0].text.rfind("frame=10.0ms(100.0fps) min=", 0), 0u) << texts[0].text;
        EXPECT_EQ((Point{texts[0].x, texts[0].y}), (Point{240, 0}));
        EXPECT_EQ(texts[1].text, "sprites=3/4 surfaces=5 collisions=6");
        EXPECT_EQ((Point{texts[1].x, texts[1].y}), (Point{240, 10}));
        EXPECT_EQ(texts[1].value, 0xFFFFFFu);
    }
}

TEST_F(VynTest, OverlayLinesShowLatenessAndAZeroFrameTime)
{
    // The fields are set by hand, because frameLine() only formats them. A frame time of 0 makes
    // the rate 1 / 0, printed as inf, and a wait that ended 0.0004 seconds early shows as -0.4ms.
    engine().frameTimeMin = 0.0;
    engine().frameTimeMax = 0.1;
    engine().timer.lateness = -0.0004;
    EXPECT_EQ(engine().frameLine(0.0), "frame=0.0ms(inffps) min=0.0ms max=100.0ms accuracy=-0.4ms");
    // A long frame shows how late its wait ended.
    engine().timer.start(0.04);
    // The clock is moved 0.1 seconds on while the timer waits for 0.04, so the wait ends 0.1 -
    // 0.04 = 0.06 seconds late.
    stepClockSeconds(0.1);
    engine().runFrame(nullptr);
    EXPECT_NEAR(engine().timer.lateness, 0.06, 1e-9);
    EXPECT_EQ(engine().frameLine(0.1).substr(engine().frameLine(0.1).find("accuracy")), "accuracy=60.0ms");
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
// The value is the text put into the settings, period the time the engine must use, and written
// the text it must save.
struct PeriodCase {
    const char* label;
    const char* value;
    double period;
    const char* written;
};

class FramePeriodTest : public ::testing::TestWithParam<PeriodCase> {};

// A value that is refused is replaced by the default of 0.04, and the replacement is written back,
// so the bad value does not remain in the settings file.
TEST_P(FramePeriodTest, OnlyAPositiveFiniteTimeIsTaken)
{
    const PeriodCase& c = GetParam();
    ScopedEngine scoped(std::string("[Vyn]\nframeRate=") + c.value + "\n");
    EXPECT_DOUBLE_EQ(scoped.engine().timer.period, c.period);
    EXPECT_NE(readFileBytes("Pluckstormbrood2.cfg").find(std::string("frameRate=") + c.written), std::string::npos);
}

// The longest period is 4294967.295 seconds, which is 4294967295 milliseconds or 2^32 - 1, the
// largest unsigned 32-bit number. One millisecond more falls back to the default. 1e999 is too
// large for a double and becomes infinite, whereas 1e308 is finite and fails only on the limit.
INSTANTIATE_TEST_SUITE_P(Values, FramePeriodTest,
                         ::testing::Values(PeriodCase {"Shorter", "0.02", 0.02, "0.02000000"},
                                           PeriodCase {"Zero", "0", 0.04, "0.04000000"},
                                           PeriodCase {"Negative", "-1", 0.04, "0.04000000"},
                                           PeriodCase {"Infinite", "1e999", 0.04, "0.04000000"},
                                           PeriodCase {"TooLongToWait", "1e308", 0.04, "0.04000000"},
                                           PeriodCase {"JustTooLong", "4294967.296", 0.04, "0.04000000"},
                                           PeriodCase {"LongestWait", "4294967.295", 4294967.295,
                                                       "4294967.29500000"},
                                           PeriodCase {"NotANumber", "fast", 0.04, "0.04000000"}),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) { return info.param.label; });

// The lower-case yes is deliberate: it must be read as No and saved as such, while debugLevel
// keeps its value.
class DebugModeTest : public EngineFixture {
protected:
    std::string configText() const override { return "[Vyn]\ndebugLevel=2\nbRelease=yes\n"; }
};

TEST_F(DebugModeTest, SettingsAreReadAndWrittenBack)
{
    EXPECT_EQ(engine().debugLevel, 2);
    // Only an upper-case Y is yes.
    EXPECT_FALSE(engine().bRelease);
    std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    EXPECT_NE(cfg.find("bRelease=No"), std::string::npos);
    EXPECT_NE(cfg.find("debugLevel=2"), std::string::npos);
    ScriptedRoot root({0.001});
    engine().runFrame(&root);  // the overlay is formatted; nothing to print it on yet
    EXPECT_EQ(engine().frameCount, 1);
}

TEST(VynFormat, FormatsLikePrintf)
{
    EXPECT_EQ(Vyn::format("%s=%d %.2lf", "x", 7, 0.5), "x=7 0.50");
    EXPECT_EQ(Vyn::format("%s", ""), "");
    // The text is long so that a result cut to a small fixed buffer would fail. It is passed as
    // c_str() because a printf-style call cannot take a std::string.
    std::string longText(3000, 'y');
    EXPECT_EQ(Vyn::format("<%s>", longText.c_str()), "<" + longText + ">");
}

}  // namespace
