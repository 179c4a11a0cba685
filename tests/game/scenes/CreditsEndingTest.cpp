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
#include "tests/support/ScreenFixture.h"
#include "tests/support/WavFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string MUSIC = "sfx/modformatsample.wav";

class CreditsEndingTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        global->contextStack->push(&bottom);
    }

    void TearDown() override
    {
        clearStack();
        ScreenFixture::TearDown();
    }

    // Frames until `screen` has left the top of the stack; its update count.
    int runUntilGone(Context* screen, int limit)
    {
        return framesUntil([&] { return global->contextStack->top() != screen; }, limit);
    }

    Context bottom;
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

TEST_F(CreditsEndingTest, ScrollPrintsLinesFromMinus35AndStopsAtTheFirstBelow480)
{
    // Two lines 22 apart; with the first at y -36 only the second is printed.
    List lines;
    lines.append(new CreditLine("a", global->fontSmall));
    lines.append(new CreditLine("b", global->fontSmall));
    lines.append(new CreditLine("c", global->fontSmall));
    Background sky(false);
    int offset = 36;
    vyn->surfacesDrawn = 0;
    const int skyBlits = 1;
    EXPECT_FALSE(scrollCreditLines(lines, sky, offset, 22, 1));
    // "b" at -14 and "c" at 8, one glyph each; "a" at -36 is not printed.
    EXPECT_EQ(vyn->surfacesDrawn, skyBlits + 2);
    EXPECT_EQ(offset, 37);

    // The loop ends at the first line below 480: the later lines are not looked at.
    int low = -470;  // "a" at 470, "b" at 492, "c" at 514
    vyn->surfacesDrawn = 0;
    EXPECT_FALSE(scrollCreditLines(lines, sky, low, 22, 1));
    EXPECT_EQ(vyn->surfacesDrawn, skyBlits + 2);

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

TEST_F(CreditsEndingTest, EndingOverlayIsDrawnOnlyAfterSixtySeconds)
{
    auto* ending = new ContextEnding();
    global->contextStack->push(ending);
    // The frame whose update leaves the clock above 60 s is the first with the overlay.
    int firstWithOverlay = 0;
    int previousCount = -1;
    for (int n = 1; n <= 1600 && firstWithOverlay == 0; ++n) {
        frame();
        if (n > 1300 && previousCount >= 0 && vyn->surfacesDrawn == previousCount + 1) firstWithOverlay = n;
        previousCount = vyn->surfacesDrawn;
    }
    double clock = 0.0;
    int expected = 0;
    for (int n = 1; expected == 0; ++n) {
        clock += vyn->timer.period;
        if (clock > ContextEnding::OVERLAY_TIME) expected = n;
    }
    EXPECT_EQ(firstWithOverlay, expected);
    global->contextStack->music = nullptr;
}

}  // namespace
