#include "Global.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/scenes/ContextCredits.h"
#include "game/scenes/ContextEnding.h"
#include "game/core/ContextManager.h"
#include "game/scenes/ContextStory.h"
#include "game/scenes/CreditLine.h"
#include "game/core/StreamingSound.h"
#include "engine/SoundItem.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string MUSIC = "sfx/modformatsample.wav";

class CreditsEndingTest : public StackedScreenFixture {
protected:
    // Frames until `screen` has left the top of the stack; its update count.
    int runUntilGone(Context* screen, int limit)
    {
        return framesUntil([&] { return global->contextStack->top() != screen; }, limit);
    }
};

std::vector<std::string> texts(const Context& screen)
{
    std::vector<std::string> lines;
    for (ListItem* item = screen.children.pHead; item != nullptr; item = item->pNext) {
        lines.push_back(static_cast<CreditLine*>(item)->text);
    }
    return lines;
}

TEST_F(CreditsEndingTest, CreditsScrollTheirFourteenLinesAndEndInThe933rdUpdate)
{
    auto* credits = new ContextCredits();
    EXPECT_TRUE(credits->bDead && credits->fireAlsoEscapes && credits->wipe);
    const std::vector<std::string> lines = texts(*credits);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "pluckstormbrood 2");
    EXPECT_EQ(lines[2], "yolkquake");
    EXPECT_EQ(lines[8], "additional credits");
    EXPECT_EQ(lines[5].front(), '_');
    for (int i : {9, 10, 11}) {
        EXPECT_EQ(lines[i].front(), '"');
        EXPECT_NE(lines[i].find('_'), std::string::npos);
    }
    EXPECT_EQ(static_cast<CreditLine*>(credits->children.pHead)->font, global->fontBig);
    EXPECT_EQ(static_cast<CreditLine*>(credits->children.pHead->pNext)->font, global->fontSmall);

    global->contextStack->push(credits);
    auto* audio = platform::HeadlessAudio::current();
    audio->clearEvents();
    auto first = frame();
    // Activation plays the music from the start of its playlist.
    EXPECT_TRUE(hasEvent(first, "play " + MUSIC + " loop"));
    EXPECT_EQ(credits->elapsed, 0.0);
    EXPECT_EQ(runUntilGone(credits, 2000) + 1, 933);
    EXPECT_EQ(global->contextStack->music, nullptr);
}

TEST_F(CreditsEndingTest, StoryEndsInIts1197thUpdate)
{
    auto* story = new ContextStory();
    const std::vector<std::string> lines = texts(*story);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[12], "at the \"space burger\",");
    EXPECT_EQ(lines[19], "congratulations!");
    EXPECT_EQ(lines[25], "well done!");
    global->contextStack->push(story);
    EXPECT_EQ(runUntilGone(story, 2000), 1197);
}

// The texts a frame printed, as "font|text@x,y".
std::vector<std::string> printed(const platform::DrawFrame& frame)
{
    std::vector<std::string> lines;
    for (const platform::DrawRecord& print : printsOf(frame)) {
        EXPECT_EQ(print.value, 1u) << "centred";
        lines.push_back(print.name + "|" + print.text + "@" + std::to_string(print.x) + "," + std::to_string(print.y));
    }
    return lines;
}

// Over the sky, line i is printed centred on x 320 at y 22 i - scrollOffset, from y -35 on,
// down to the first line below 480; the offset starts at -545 and grows a pixel a frame.
TEST_F(CreditsEndingTest, CreditsPrintEachLineAtItsPlaceOfTheScroll)
{
    auto* credits = new ContextCredits();
    global->contextStack->push(credits);
    DrawRecorder drawn;
    for (int update = 1; update <= 600; ++update) {
        drawn.clear();
        frame();
        if (update == 100) {
            // Offset -446: lines at 446, 468 and 490, the last one ending the loop.
            EXPECT_EQ(printed(drawn.last()),
                      (std::vector<std::string>{"system/alphabet|pluckstormbrood 2@320,446", "system/alphabet-s|@320,468",
                                                "system/alphabet-s|yolkquake@320,490"}));
            EXPECT_EQ(drawOrder(drawn.last()).front(), "gfx/salmonsky-tile");
        }
    }
    // Offset 54: line 0 at -54 is gone, line 1 at -32 still printed, line 13 at 232.
    const std::vector<std::string> lines = printed(drawn.last());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(), "system/alphabet-s|@320,-32");
    EXPECT_EQ(lines[1], "system/alphabet-s|yolkquake@320,-10");
    EXPECT_EQ(lines.back(), "system/alphabet-s|@320,232");
}

TEST_F(CreditsEndingTest, TheStoryScrollsTheSameWayWithItsCongratulationsInTheBigFont)
{
    auto* story = new ContextStory();
    global->contextStack->push(story);
    DrawRecorder drawn;
    // Line 19 reaches y 100 in update 545 + 22 * 19 - 100 + 1.
    const int update = 545 + 22 * 19 - 100 + 1;
    for (int n = 1; n <= update; ++n) {
        drawn.clear();
        frame();
    }
    const std::vector<std::string> lines = printed(drawn.last());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "system/alphabet|congratulations!@320,100"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "system/alphabet-s|well done!@320,232"), lines.end());
}

TEST_F(CreditsEndingTest, ScrollPrintsLinesFromMinus35AndStopsAtTheFirstBelow480)
{
    // Three lines 22 apart; with the first at y -36 only the others are printed.
    List lines;
    lines.append(new CreditLine("a", global->fontSmall));
    lines.append(new CreditLine("b", global->fontSmall));
    lines.append(new CreditLine("c", global->fontSmall));
    Background sky(false);
    DrawRecorder drawn;
    int offset = 36;
    EXPECT_FALSE(scrollCreditLines(lines, sky, offset, 22, 1));
    EXPECT_EQ(printed(drawn.pending()),
              (std::vector<std::string>{"system/alphabet-s|b@320,-14", "system/alphabet-s|c@320,8"}));
    EXPECT_EQ(offset, 37);

    // The loop ends at the first line below 480: the later lines are not looked at.
    drawn.clear();
    int low = -459;  // "a" at 459, "b" at 481, "c" at 503
    EXPECT_FALSE(scrollCreditLines(lines, sky, low, 22, 1));
    EXPECT_EQ(printed(drawn.pending()),
              (std::vector<std::string>{"system/alphabet-s|a@320,459", "system/alphabet-s|b@320,481"}));

    // Once the last line is above -100 the scroll is over.
    int gone = 44 + 101;
    EXPECT_TRUE(scrollCreditLines(lines, sky, gone, 22, 1));
    int justNot = 44 + 100;
    EXPECT_FALSE(scrollCreditLines(lines, sky, justNot, 22, 1));
}

TEST_F(CreditsEndingTest, EndingPansFor1280FramesAndRestartsThePreviousMusic)
{
    writeWav("sfx/previous.wav", WavSpec(), samples16(sineTone(4, 440.0, 1000.0)));
    StreamingSound previous("sfx/previous.wav");
    previous.children.append(new SoundItem(global->sndMod0));
    global->contextStack->music = &previous;
    previous.play(true);

    auto* audio = platform::HeadlessAudio::current();
    audio->clearEvents();
    auto* ending = new ContextEnding();
    EXPECT_TRUE(hasEvent(audio->events(), "stop sfx/previous.wav"));
    EXPECT_TRUE(hasEvent(audio->events(), "play " + MUSIC + " loop"));
    EXPECT_EQ(global->contextStack->music, &ending->music);
    global->contextStack->push(ending);

    int reachedZero = 0;
    for (int n = 1; n <= 1600; ++n) {
        frame();
        if (reachedZero == 0 && vyn->cameraX == 0.0) reachedZero = n;
        if (n == 1279) {
            EXPECT_EQ(vyn->cameraX, -1.0);
        }
    }
    EXPECT_EQ(reachedZero, 1280);
    EXPECT_GT(ending->elapsed, ContextEnding::OVERLAY_TIME);

    audio->clearEvents();
    pressEscape();
    auto events = frame();
    releaseEscape();
    EXPECT_NE(global->contextStack->top(), ending);
    EXPECT_TRUE(hasEvent(events, "stop " + MUSIC));
    EXPECT_TRUE(hasEvent(events, "play sfx/previous.wav loop"));
    EXPECT_EQ(global->contextStack->music, &previous);
    previous.stop();
    global->contextStack->music = nullptr;
}

// The painted scene pans under the camera: the two sky tiles left of the picture, the
// picture from (0, 0) and the earth with its bottom-right corner at (0, 480); the overlay is
// drawn over all of it at (320, 15), top centre, in screen coordinates, once the clock is
// above 60 s.
TEST_F(CreditsEndingTest, EndingDrawsItsSceneAtThePanAndTheOverlayAfterSixtySeconds)
{
    auto* ending = new ContextEnding();
    global->contextStack->push(ending);
    int overlayUpdate = 0;
    for (double clock = 0.0; clock <= ContextEnding::OVERLAY_TIME; clock += vyn->timer.period) {
        overlayUpdate++;
    }
    DrawRecorder drawn;
    int firstWithOverlay = 0;
    for (int update = 1; update <= 1600 && firstWithOverlay == 0; ++update) {
        drawn.clear();
        frame();
        const platform::DrawFrame& picture = drawn.last();
        // Drawn with the camera of this frame's start: -1280 plus a pixel a frame.
        const int camera = std::min(-1280 + update - 1, 0);
        if (update == 1 || update == 101 || update == 700) {
            SCOPED_TRACE(update);
            std::vector<std::string> expected;
            for (int tileX : {-1280, -640}) {
                const int x = tileX - camera;
                if (x > -640 && x < 640) expected.push_back("gfx/salmonsky-tile at (" + std::to_string(x) + ", 0)");
            }
            if (-camera < 640) expected.push_back("system/ending at (" + std::to_string(-camera) + ", 0)");
            if (-camera - 8 < 640) expected.push_back("system/endingEarthPan#0 at (" + std::to_string(-camera) + ", 480)");
            std::vector<Blit> scene = blitsOf(picture);
            // Without the wipe of the activation.
            std::erase_if(scene, [](const Blit& blit) { return blit.image == "system/halftone32"; });
            EXPECT_EQ(placesOf(scene), expected);
        }
        const std::vector<Blit> overlay = blitsOf(picture, "system/endingOverlay");
        if (!overlay.empty()) {
            firstWithOverlay = update;
            EXPECT_EQ(overlay[0].at(), (Point{320, 15}));
            EXPECT_EQ(overlay[0].topLeft(), (Point{316, 15}));
            EXPECT_EQ(drawOrder(picture).back(), "system/endingOverlay");
            std::vector<Point> earth;
            for (const Blit& blit : blitsOf(picture, "system/endingEarthPan")) earth.push_back(blit.at());
            EXPECT_EQ(earth, (std::vector<Point>{{0, 480}}));
            EXPECT_EQ(blitsOf(picture, "system/endingEarthPan")[0].topLeft(), (Point{-8, 472}));
        }
    }
    EXPECT_EQ(firstWithOverlay, overlayUpdate);
    global->contextStack->music = nullptr;
}

}  // namespace
