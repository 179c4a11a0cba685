/*
 * Runs the whole program through CFrameworkApp on the headless backend and checks its exit status,
 * the order of its log lines and the files it leaves. Since run blocks the test's own thread, a
 * second thread waits for the log to say the game has started and then presses keys or asks to
 * quit. The remaining tests call CMainFrame directly, for the window style and for the debug level
 * keys. Headless video and input are shared state, so they are reset around each application test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "MainFrm.h"
#include "Pluckstormbrood2.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "platform/Backend.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/KeyCodes.h"

namespace {

// The whole program on the headless backend in a folder holding the built data.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setBackend(platform::BackendKind::Headless);
        platform::HeadlessVideo::reset();
        platform::headless::resetInput();
        writeFileBytes("Pluckstormbrood2.cfg", "[Vyn]\r\nbRelease=No\r\n");
        copyBuiltData();
    }
    void TearDown() override
    {
        platform::HeadlessVideo::reset();
        platform::headless::resetInput();
    }

    TempWorkDir dir;
};

// Waits, on a thread of the test, until the program's frames run.
void waitUntilStarted()
{
    // The log is the only signal used between the program and the test thread, so it must not
    // still hold this line from an earlier run.
    while (readFileBytes("Pluckstormbrood2.log").find("Game has started.") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(ApplicationTest, LeavingTheMainMenuEndsTheProgramInOrder)
{
    // Once frames run, Escape on the main menu asks "are you sure?", and 'y' ends both the
    // question and the main menu, which empties the stack.
    std::atomic<bool> ended = false;
    std::thread player([&ended] {
        waitUntilStarted();
        const int yes = keyCodeNamed("Y");  // while the engine is there to name it
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        platform::headless::pressKey(VynInput::KEY_ESCAPE);
        // The key stays down for a while so that a frame polls it while pressed; a press and
        // release between two polls could go unseen.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        platform::headless::releaseKey(VynInput::KEY_ESCAPE);
        // Again until the program has ended: a 'y' seen in the frame of the Escape is lost.
        while (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            platform::headless::pressKey(yes);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            platform::headless::releaseKey(yes);
        }
    });
    const int status = CFrameworkApp().run();
    // Must be set before the join, because the player thread keeps pressing 'y' until it sees this
    // flag.
    ended = true;
    player.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(global, nullptr);
    EXPECT_EQ(vyn, nullptr);
    const auto lines = logLines();
    const size_t started = lineIndex(lines, "Vyn::Vyn(): Started.");
    const size_t thread = lineIndex(lines, "CMainFrame::GameThread(): Initializing game thread...");
    const size_t gameStarted = lineIndex(lines, "CMainFrame::GameThread(): Game has started.");
    // Matched by its beginning, as the rest of the line varies from run to run. The chain of
    // comparisons below ends at lines.size(), so it also proves that all four lines are in the
    // log.
    const size_t rendered = lineIndexWith(lines, "Vyn::~Vyn(): Rendered ");
    EXPECT_LT(started, thread);
    EXPECT_LT(thread, gameStarted);
    EXPECT_LT(gameStarted, rendered);
    EXPECT_LT(rendered, lines.size());
    EXPECT_EQ(lines.back(), "Vyn::~Vyn(): Clean exit.");
    EXPECT_EQ(std::filesystem::file_size("Pluckstormbrood2.hst"), 2000u);
}

// The window is activated while everything loads, before any frame runs: release mode
// hides the system cursor from then on, also where the mouse is not tracked.
TEST_F(ApplicationTest, ReleaseModeHidesTheSystemCursorFromTheStart)
{
    for (const bool release : {true, false}) {
        SCOPED_TRACE(release);
        platform::HeadlessVideo::reset();
        writeFileBytes("Pluckstormbrood2.cfg", std::string("[Vyn]\r\nbRelease=") + (release ? "Yes" : "No") +
                                                   "\r\n[VynInput]\r\nbTrackMouse=No\r\n");
        // Empties the log of the previous pass; otherwise waitUntilStarted would return at once on
        // the old line, and the cursor would be read before this run's frames.
        writeFileBytes("Pluckstormbrood2.log", "");
        bool shownWhileRunning = !release;
        std::thread player([&] {
            waitUntilStarted();
            shownWhileRunning = platform::HeadlessVideo::cursorShown();
            // Asked only after the cursor has been read, so the value comes from a running program
            // and not from one shutting down.
            platform::window::setQuitRequested(true);
        });
        EXPECT_EQ(CFrameworkApp().run(), 0);
        player.join();
        EXPECT_EQ(shownWhileRunning, !release);
    }
}

TEST_F(ApplicationTest, ACloseDuringLoadingEndsTheProgramBeforeAnyScreenRuns)
{
    // Raised before run is called, so the request is already pending through all of the loading.
    platform::window::setQuitRequested(true);
    EXPECT_EQ(CFrameworkApp().run(), 0);
    const auto lines = logLines();
    EXPECT_FALSE(hasLineWith(lines, "Game has started."));
    EXPECT_EQ(lines.back(), "Vyn::~Vyn(): Clean exit.");
    EXPECT_EQ(std::filesystem::file_size("Pluckstormbrood2.hst"), 2000u);
}

TEST_F(ApplicationTest, TheWindowStyleFollowsFullScreenWithoutWritingIt)
{
    // A missing key or an empty value counts as full screen and gives the popup style. The value
    // is compared with its case: "Yes" is full screen, while "yes" gives the captioned window just
    // as "No" does.
    const std::pair<const char*, CMainFrame::WindowStyle> cases[] = {
        {"", CMainFrame::WindowStyle::Popup},
        {"[VynDraw]\r\nbFullScreen=\r\n", CMainFrame::WindowStyle::Popup},
        {"[VynDraw]\r\nbFullScreen=Yes\r\n", CMainFrame::WindowStyle::Popup},
        {"[VynDraw]\r\nbFullScreen=No\r\n", CMainFrame::WindowStyle::Captioned},
        {"[VynDraw]\r\nbFullScreen=yes\r\n", CMainFrame::WindowStyle::Captioned},
    };
    for (const auto& [config, style] : cases) {
        std::filesystem::remove("Pluckstormbrood2.cfg");
        if (*config != '\0') writeFileBytes("Pluckstormbrood2.cfg", config);
        CMainFrame frame;
        EXPECT_EQ(frame.PreCreateWindow(), style) << config;
        // The style also has to reach the platform layer, where the SDL device asks
        // windowDecorated to decide on a borderless window.
        EXPECT_EQ(platform::windowDecorated(), style == CMainFrame::WindowStyle::Captioned);
        const bool existed = *config != '\0';
        EXPECT_EQ(std::filesystem::exists("Pluckstormbrood2.cfg"), existed) << "the read writes nothing";
        if (existed) {
            EXPECT_EQ(readFileBytes("Pluckstormbrood2.cfg"), config);
        }
    }
}

// Steps the debug level the way a frame does: poll the input, then ask stepDebugLevel. A press is
// fresh only against the poll before it, so each call of step stands for one frame.
class DebugLevelKeys : public EngineFixture {
protected:
    std::string configText() const override { return "[Vyn]\r\nbRelease=No\r\n"; }
    int step(int level)
    {
        engine().pVynInput->update();
        return CMainFrame::stepDebugLevel(*engine().pVynInput, level);
    }
};

TEST_F(DebugLevelKeys, LeftControlLeftShiftAndAFreshF1StepTheLevel)
{
    using namespace platform::headless;
    step(0);  // the first poll acquires the devices
    pressKey(VynInput::KEY_LCONTROL);
    pressKey(VynInput::KEY_LSHIFT);
    EXPECT_EQ(step(0), 0);
    pressKey(VynInput::KEY_F1);
    // The level wraps: 3 is the highest, and the step after it gives 0.
    EXPECT_EQ(step(3), 0);
    EXPECT_EQ(step(1), 1) << "F1 still held: no fresh press";
    releaseKey(VynInput::KEY_F1);
    // This poll with F1 up is what makes the next press a fresh one.
    step(0);
    pressKey(VynInput::KEY_F1);
    EXPECT_EQ(step(-3), -2) << "a level below 0 steps toward 0";
    releaseKey(VynInput::KEY_F1);
    releaseKey(VynInput::KEY_LCONTROL);
    releaseKey(VynInput::KEY_LSHIFT);
    step(0);
    // The right-hand Control and Shift do not count, each in place of its left twin.
    const struct {
        int control, shift;
    } rightHand[] = {{VynInput::KEY_RCONTROL, VynInput::KEY_LSHIFT},
                     {VynInput::KEY_LCONTROL, VynInput::KEY_RSHIFT},
                     {VynInput::KEY_RCONTROL, VynInput::KEY_RSHIFT}};
    for (const auto& keys : rightHand) {
        pressKey(keys.control);
        pressKey(keys.shift);
        pressKey(VynInput::KEY_F1);
        // A counted press would have turned 1 into 2, so getting 1 back shows that the combination
        // was ignored.
        EXPECT_EQ(step(1), 1) << keys.control << " " << keys.shift;
        // All keys go up and one poll sees them so. Without it F1 would still count as held in the
        // next row, which would then pass whatever the modifiers did.
        resetInput();
        step(0);
    }
}

}  // namespace
