/*
 * Checks a screen message line by what it leaves on the back surface or in the draw recorder. The
 * visibility tests go through one helper that wipes the surface, sets the engine's frame counter
 * and updates the line once, so a call both looks at a frame and uses up some of the line's time.
 * The centring test reads the recorded print instead of pixels.
 */
#include "Global.h"
#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/play/Message.h"
#include "engine/Font.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MessageTest : public ScreenFixture {
protected:
    // One update of the line on a cleared back surface at the frame counter given;
    // whether anything was printed around the line's centre.
    bool shownAt(Message& line, int frameCount)
    {
        // Without the wipe, text from an earlier call would still be lit and a hidden line would
        // count as shown.
        Surface* back = vyn->pVynDraw->pBackSurface;
        back->fill(nullptr, 0);
        vyn->frameCount = frameCount;
        line.update();
        for (int y = line.y; y < line.y + 5; ++y) {
            for (int x = 310; x < 330; ++x) {
                if (back->dxSurf->pixel(x, y) != 0) return true;
            }
        }
        return false;
    }
};

TEST_F(MessageTest, BlinksByTheFrameCounter)
{
    // Blink 0 is steady; otherwise the line is on for that many frames and off for as many. With
    // blink 2, frame 5 gives 5 / 2 = 2, which is even, so it shows; frame 6 gives 3 and it is
    // dark.
    const struct Case {
        int blink;
        std::vector<bool> shownFromFrame0;
    } cases[] = {
        {0, {true, true, true, true, true, true, true, true}},
        {1, {true, false, true, false, true, false, true, false}},
        {2, {true, true, false, false, true, true, false, false}},
        {4, {true, true, true, true, false, false, false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blink);
        Message line(global->fontBig, 150);
        // The 100 seconds outlast the longest row, so a dark frame can come only from the
        // blinking.
        line.set("x", 100.0, c.blink);
        std::vector<bool> shown;
        for (int frame = 0; frame < static_cast<int>(c.shownFromFrame0.size()); ++frame) {
            shown.push_back(shownAt(line, frame));
        }
        EXPECT_EQ(shown, c.shownFromFrame0);
    }
}

TEST_F(MessageTest, ShowsForItsTimeByTheFramePeriod)
{
    // At 0.04 s a frame, 0.05 s earns two frames: 0.01 s is still left after the first.
    const struct Case {
        double seconds;
        int framesShown;
    } cases[] = {{2.0, 50}, {0.04, 1}, {0.05, 2}, {0.0, 0}, {-1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Message line(global->fontSmall, 125);
        line.set("x", c.seconds, 0);
        int shown = 0;
        for (int frame = 0; frame < 100; ++frame) {
            shown += shownAt(line, frame) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.framesShown);
    }
}

TEST_F(MessageTest, ClearHidesAtOnceAndSetOverwrites)
{
    Message line(global->fontTiny, 465);
    EXPECT_FALSE(shownAt(line, 0)) << "idle after construction";
    line.set("x", 2.0, 0);
    EXPECT_TRUE(shownAt(line, 0));
    line.clear();
    EXPECT_FALSE(shownAt(line, 1));
    EXPECT_EQ(line.text, "x");
    line.set("yy", 1.0, 1);
    EXPECT_EQ(line.text, "yy");
    // No update has run since the set, so the time is still exactly what was passed.
    EXPECT_EQ(line.seconds, 1.0);
    EXPECT_EQ(line.blink, 1);
}

// A shaking sky moves the camera; the line stays where it is on the screen.
TEST_F(MessageTest, PrintsCentredOnTheScreensMiddleWithItsFontWhateverTheCamera)
{
    DrawRecorder drawn;
    // The camera is off zero during the update, so a print that followed it would miss 320, 465.
    vyn->cameraX = 37.0;
    vyn->cameraY = -12.0;
    Message line(global->fontTiny, 465);
    line.set("on approach to", 1.0, 0);
    line.update();
    vyn->cameraX = 0.0;
    vyn->cameraY = 0.0;
    const auto prints = printsOf(drawn.pending());
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].name, global->fontTiny->prefix);
    EXPECT_EQ(prints[0].text, "on approach to");
    EXPECT_EQ(prints[0].x, 320);
    EXPECT_EQ(prints[0].y, 465);
    EXPECT_EQ(prints[0].value, static_cast<uint32_t>(Font::CENTRED));
}

}  // namespace
