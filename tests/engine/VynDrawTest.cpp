/*
 * Checks the display side of the engine against a headless device: start-up and its log,
 * presenting frames, losing and regaining the display, and fatal settings. VynDrawTest runs each
 * case in a window and in full screen, and full() selects the expected result where the two
 * differ. The tests act through draw(), flip() and runFrame(), then read what the device recorded.
 * The clock, the focus and the quit request are set by hand, so waits take no real time. The fatal
 * tests start their engine in a child process that is expected to exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ErrorManager.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawFixture.h"

using platform::HeadlessVideo;

namespace {

class VynDrawTest : public DrawFixture {
protected:
    HeadlessVideo& device() { return *HeadlessVideo::current(); }
    void TearDown() override
    {
        // The focus and similar switches are static in HeadlessVideo, so they are reset here and
        // not left to the next test.
        HeadlessVideo::reset();
        DrawFixture::TearDown();
    }
    bool full() const { return GetParam() == DrawMode::FullScreen16; }
};

TEST_P(VynDrawTest, StartsInOrderWithItsSettingsDumpAndDevices)
{
    EXPECT_EQ(vyn->pVynDraw, &draw());
    EXPECT_EQ(draw().width, 640);
    EXPECT_EQ(draw().height, 480);
    EXPECT_EQ(draw().bpp, 16);
    EXPECT_EQ(draw().bFullScreen, full());
    EXPECT_TRUE(draw().bUseVSync);

    std::vector<std::string> lines = logLines();
    const size_t starting = lineIndex(lines, "VynDraw::VynDraw(): Starting.");
    const size_t caps = lineIndex(lines, " dwCaps: DDCAPS_BLT DDCAPS_BLTCOLORFILL DDCAPS_BLTSTRETCH DDCAPS_CANBLTSYSMEM "
                                         "DDCAPS_CANCLIP DDCAPS_CANCLIPSTRETCHED DDCAPS_COLORKEY DDCAPS_NOHARDWARE");
    const size_t deviceLine =
        lineIndex(lines, "VynDraw::enumerateCallback(): DirectDraw device: Headless display (headless)");
    const size_t started = lineIndex(lines, "VynDraw::VynDraw(): Started.");
    EXPECT_LT(starting, caps);
    EXPECT_LT(caps, deviceLine);
    EXPECT_LT(deviceLine, started);
    // Closes the chain of comparisons: each index is below the next and the last lies within the
    // log, so all four lines are present and in order.
    EXPECT_LT(started, lines.size());
    // The unsupported flags must be on the very next line. rfind() from position 0 tests the
    // beginning of the string only.
    EXPECT_EQ(lines[caps + 1].rfind(" (unsupported)  DDCAPS_3D DDCAPS_ALIGNBOUNDARYDEST", 0), 0u);
    // Every named stereo flag is clear: the field has a line of its own and its second.
    EXPECT_LT(lineIndex(lines, " dwSWCaps:"), lineIndex(lines, " (unsupported)  DDSVCAPS_STEREOSEQUENTIAL"));
    EXPECT_LT(lineIndex(lines, " dwNLVBFXCaps:"), started);
    EXPECT_LT(lineIndex(lines, " dwVidMemTotal: 0"), started);

    EXPECT_EQ(back().width, 640);
    EXPECT_EQ(back().height, 480);
    EXPECT_EQ(draw().pFrontSurface->width, 640);
    // In a window the surfaces are 32-bit, although bpp still reports the configured 16.
    EXPECT_EQ(back().dxSurf->format(), full() ? platform::PixelFormat::Rgb565 : platform::PixelFormat::Xrgb8888);
    EXPECT_EQ(device().fullScreenLevel, full());
    EXPECT_EQ(device().displayModeCount, full() ? 1 : 0);
    EXPECT_EQ(device().settings.title, "Pluckstormbrood 2");
    // The window stays hidden through start-up until showWindow() is called.
    EXPECT_FALSE(device().windowShown);
    draw().showWindow();
    EXPECT_TRUE(device().windowShown);
}

TEST_P(VynDrawTest, FlipPresentsTheBackSurfaceWithTheVSyncChoice)
{
    back().fill(nullptr, value(0x00FF00));
    draw().flip();
    EXPECT_EQ(device().presentCount, 1);
    // The fill is one colour, so the last pixel presented equals the first of the back. toXrgb()
    // brings the 16-bit surface to the format of the captured frame.
    EXPECT_EQ(device().lastFrame().at(639, 479), back().dxSurf->toXrgb()[0]);
    EXPECT_EQ(device().lastWasFlip, full());
    // A window is presented without a flip, so there are no flip flags to compare.
    if (full()) {
        EXPECT_EQ(device().lastFlipFlags, DDFLIP_WAIT);
        draw().bUseVSync = false;
        draw().flip();
        EXPECT_EQ(device().lastFlipFlags, DDFLIP_WAIT | DDFLIP_NOVSYNC);
    }
}

TEST_P(VynDrawTest, LostDisplayWaitsInTwoSecondStepsThenRestoresBothScreenSurfaces)
{
    // The clock starts at 10, so the checks fall at 12, 14 and 16. The focus returns at 15 and is
    // noticed at 16; in the window the first check, at 12, already succeeds.
    platform::headless::setClockSeconds(10.0);
    if (full()) {
        HeadlessVideo::setWindowFocus(false);
        HeadlessVideo::scheduleFocusReturn(15.0);
    } else {
        // In a window the display is lost only as its surfaces are; the window is in front.
        draw().pFrontSurface->dxSurf->markLost();
    }
    // Red shows afterwards whether the back was restored, and so cleared, or left as it was.
    back().fill(nullptr, value(0xFF0000));
    draw().flip();
    std::vector<std::string> notes = logLinesStartingWith("VynDraw::flip(): Note:");
    const double regained = full() ? 16.0 : 12.0;
    EXPECT_EQ(notes, (std::vector<std::string>{"VynDraw::flip(): Note: Application lost focus at 10.000.",
                                               "VynDraw::flip(): Note: Application regained focus at " +
                                                   Vyn::format("%.3lf.", regained)}));
    // The frame is dropped; both screen surfaces are back, and black.
    EXPECT_EQ(device().presentCount, 0);
    EXPECT_FALSE(draw().pFrontSurface->dxSurf->isLost());
    EXPECT_FALSE(back().dxSurf->isLost());
    // Only what was lost comes back black: in a window that is the front surface alone.
    EXPECT_EQ(at(back(), 0, 0), full() ? 0u : value(0xFF0000));
    EXPECT_EQ(device().maximizedCount, full() ? 1 : 0);
    // Full screen sets its display mode a second time when it comes back; a window sets none.
    EXPECT_EQ(device().displayModeCount, full() ? 2 : 0);
    // The display works again, so this flip presents and the count goes from 0 to 1.
    draw().flip();
    EXPECT_EQ(device().presentCount, 1);
}

TEST_P(VynDrawTest, QuitRequestEndsTheFocusWait)
{
    if (!full()) GTEST_SKIP() << "a window does not lose its display to the focus";
    platform::headless::setClockSeconds(0.0);
    HeadlessVideo::setWindowFocus(false);
    // No return of the focus is scheduled, so the quit request alone ends the wait, after one step
    // of two seconds.
    platform::window::setQuitRequested(true);
    draw().flip();
    // Both notes are still written: the second also marks the end of a wait that was given up.
    EXPECT_EQ(logLinesStartingWith("VynDraw::flip(): Note:").size(), 2u);
    EXPECT_EQ(logLinesStartingWith("VynDraw::flip(): Note: Application regained focus at 2.000.").size(), 1u);
}

TEST_P(VynDrawTest, FrameLoopWhitensTheBackOutsideReleaseModeAndPresents)
{
    engine().bRelease = false;
    engine().runFrame(nullptr);
    EXPECT_EQ(device().presentCount, 1);
    EXPECT_EQ(device().lastFrame().at(5, 5), 0xFFFFFFu & back().dxSurf->toXrgb()[0]);
    // In 16 bits, white may widen to 0xF8FCF8, since red and blue have five bits and green six.
    // The mask fills the low bits that can be absent, so one check serves both modes.
    EXPECT_EQ(back().dxSurf->toXrgb()[0] | 0x070307u, 0xFFFFFFu);

    // In release mode nothing clears the back: what it held shows where nothing draws.
    engine().bRelease = true;
    back().fill(nullptr, value(0xFF0000));
    const uint32_t red = back().dxSurf->toXrgb()[0];
    engine().runFrame(nullptr);
    EXPECT_EQ(device().lastFrame().at(5, 5), red);
}

// The fatal road's first step gives the display back only from full screen.
TEST_P(VynDrawTest, AFatalErrorLeavesOnlyFullScreen)
{
    ErrorManager::leaveFullScreen();
    EXPECT_EQ(device().leftFullScreen, full());
}

TEST_P(VynDrawTest, OverlayLinesAreDrawnFromTheFirstDebugLevel)
{
    // Release mode skips the white clear, which would light every pixel and hide the overlay.
    engine().bRelease = true;
    engine().debugLevel = 1;
    engine().runFrame(nullptr);
    const platform::CapturedFrame& frame = device().lastFrame();
    int lit = 0;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (frame.at(x, y) != 0) {
                lit++;
                // Within the top 22 rows the overlay must keep to the columns from 240 on.
                EXPECT_GE(x, 240);
            }
        }
    }
    EXPECT_GT(lit, 100);
}

INSTANTIATE_TEST_SUITE_P(Modes, VynDrawTest, ::testing::Values(DrawMode::Window32, DrawMode::FullScreen16),
                         drawModeName);


TEST(VynDrawSettings, ReadAndWrittenBackInTheirOrder)
{
    ScopedEngine engine("");
    // The engine was started with an empty configuration, so the values in the file are the
    // defaults, written back with CRLF line ends.
    const std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    const std::string keys = "[VynDraw]\r\nwidth=640\r\nheight=480\r\nbpp=16\r\nbFullScreen=Yes\r\nbUseVSync=Yes\r\n";
    EXPECT_NE(cfg.find(keys), std::string::npos) << cfg;
}

TEST(VynDrawFatal, ModesThatMakeNoSenseAreTheDisplayModeReport)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // Each text spoils one key and leaves the rest at their defaults. Full screen is the default,
    // so start-up reaches SetDisplayMode with the bad value.
    for (const char* config : {"[VynDraw]\nbpp=24\n", "[VynDraw]\nwidth=-640\n", "[VynDraw]\nheight=0\n",
                               "[VynDraw]\nwidth=1000000\n"}) {
        EXPECT_EXIT({ ScopedEngine engine(config); }, ::testing::ExitedWithCode(255),
                    "DDERR_INVALIDMODE.*Statement: dxDraw->SetDisplayMode.width,height,bpp,0 ,0 .") << config;
    }
    // A window sets no display mode, so a width of 0 is first refused when the surface is created.
    EXPECT_EXIT({ ScopedEngine engine("[VynDraw]\nbFullScreen=No\nwidth=0\n"); }, ::testing::ExitedWithCode(255),
                "Statement: vyn->pVynDraw->dxDraw->CreateSurface");
}

TEST(VynDrawFatal, ADeviceThatCannotBeMadeOrListedIsItsCallsReport)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*breakIt)();
        const char* report;
    } cases[] = {
        {[] { platform::HeadlessVideo::setAvailable(false); },
         "Statement: DirectDrawCreateEx.NULL, .LPVOID.*&dxDraw, IID_IDirectDraw7, NULL.\n Function: VynDraw::VynDraw"},
        {[] { platform::HeadlessVideo::setEnumerable(false); },
         "Statement: DirectDrawEnumerateEx.VynDraw::enumerateCallback,this, DDENUM_ATTACHEDSECONDARYDEVICES "
         ".DDENUM_DETACHEDSECONDARYDEVICES . DDENUM_NONDISPLAYDEVICES .\n Function: VynDraw::VynDraw"},
    };
    for (const auto& c : cases) {
        // The device is broken before the engine starts, because the constructor makes and lists
        // it. Both steps run in the child, so the switch does not carry over to the next case.
        EXPECT_EXIT(
            {
                c.breakIt();
                ScopedEngine engine("");
            },
            ::testing::ExitedWithCode(255), c.report);
    }
}

}  // namespace
