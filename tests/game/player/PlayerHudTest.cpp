/*
 * Drives a headless game frame by frame and checks how the display of each player is drawn: its
 * sliding column, running score, lives, missiles and queue of messages. A test sets the display to
 * a known state, makes a DrawRecorder, runs frames and compares the recorded images and prints
 * with exact screen places. The recorder has to exist before the frames in question, since its
 * frame 0 is the first one run after it was made. The last test compares finished pixels instead
 * of recorded calls.
 */
#include "Global.h"
#include "engine/Font.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* SMALL = "system/alphabet-s";
constexpr const char* TINY = "system/myriad9pt";

class PlayerHudTest : public WorldFixture {
protected:
    // The player has joined but has no ship in play, so that nothing but the display of
    // that player is drawn for it.
    PlayerHud& joined(int p, bool shown = true)
    {
        player(p).setState(PlayerData::out, 0.0, false);
        PlayerHud& hud = *game().huds[p];
        // A display starts hidden with a slide of 150, so without this the first frames would draw
        // the column beyond the screen's edge while it slides in.
        if (shown) {
            hud.hidden = false;
            hud.slide = 0;
        }
        return hud;
    }
    static std::vector<std::string> texts(const std::vector<platform::DrawRecord>& prints)
    {
        std::vector<std::string> out;
        for (const platform::DrawRecord& r : prints) out.push_back(r.text);
        return out;
    }
    // Images and prints both become plain points in drawing order, so one vector comparison checks
    // number, places and order together.
    static std::vector<Point> places(const std::vector<Blit>& blits)
    {
        std::vector<Point> out;
        for (const Blit& b : blits) out.push_back(b.at());
        return out;
    }
    static std::vector<Point> places(const std::vector<platform::DrawRecord>& prints)
    {
        std::vector<Point> out;
        for (const platform::DrawRecord& r : prints) out.push_back({r.x, r.y});
        return out;
    }
};

// The step is half the remaining distance, rounded down: at 46875 it is 3125 / 2 = 1562, which
// gives 48437. Half of the last single point would be 0, so that point has to be taken whole or
// the display would stay at 49999.
TEST_F(PlayerHudTest, TheShownScoreHalvesItsDistanceEachFrameAndLandsExactly)
{
    PlayerHud& hud = joined(0);
    player(0).score.set(50000);
    DrawRecorder drawn;
    std::vector<int> shown;
    // Seventeen frames are expected; the limit of 40 ends the loop if the score never arrives.
    while (hud.shownScore != 50000 && shown.size() < 40) {
        run(1);
        shown.push_back(hud.shownScore);
    }
    EXPECT_EQ(shown, (std::vector<int>{25000, 37500, 43750, 46875, 48437, 49218, 49609, 49804, 49902, 49951, 49975,
                                       49987, 49993, 49996, 49998, 49999, 50000}));
    // The first frame already prints 25,000: the score moves before it is drawn, while the slide
    // is drawn first and moved afterwards.
    const std::vector<platform::DrawRecord> first = printsOf(drawn.frame(0), SMALL);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, "25,000");
    EXPECT_EQ((Point{first[0].x, first[0].y}), (Point{2, 2}));
    EXPECT_EQ(first[0].value, uint32_t(Font::LEFT));

    // One point more is shown at once.
    player(0).score.add(1);
    run(1);
    EXPECT_EQ(hud.shownScore, 50001);
    EXPECT_EQ(texts(printsOf(drawn.last(), SMALL)), std::vector<std::string>{"50,001"});
}

// On the way out the slide doubles and is cut at 150, where 128 would give 256. Doubling cannot
// leave 0, so the first step goes to 1. On the way in it halves and drops the remainder, 75 to 37
// and finally 1 to 0.
TEST_F(PlayerHudTest, TheColumnSlidesOutWhileHiddenAndBackInWhenShown)
{
    PlayerHud& left = joined(0);
    PlayerHud& right = joined(1);
    left.hidden = right.hidden = true;
    DrawRecorder drawn;
    std::vector<int> slides;
    for (int i = 0; i < 10; ++i) {
        run(1);
        slides.push_back(left.slide);
    }
    EXPECT_EQ(slides, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128, 150, 150}));
    left.hidden = right.hidden = false;
    slides.clear();
    for (int i = 0; i < 9; ++i) {
        run(1);
        slides.push_back(left.slide);
    }
    EXPECT_EQ(slides, (std::vector<int>{75, 37, 18, 9, 4, 2, 1, 0, 0}));
    EXPECT_EQ(right.slide, 0);

    // Each frame is drawn with the slide it began with: the top panels at 50 and 590 when
    // the columns are in, 4 pixels farther out when the slide was 4 ...
    const struct Seen {
        // Counts on through both loops: 0 to 9 are the way out, 10 to 18 the way in. Frame 15 is
        // the sixth of the way in and begins with the 4 that the fifth left.
        int frame;
        int slide;
    } seen[] = {{0, 0}, {3, 4}, {10, 150}, {15, 4}, {18, 0}};
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        // Two panels to a column, the left player's first. The right column mirrors the left
        // across a width of 640: 640 - 50 = 590 and 640 + 22 = 662, so its slide is added instead
        // of subtracted.
        const std::vector<Blit> panels = blitsOf(drawn.frame(s.frame), "gfx/hud");
        ASSERT_EQ(panels.size(), 4u);
        EXPECT_EQ(places(panels), (std::vector<Point>{{50 - s.slide, 0},
                                                      {-22 - s.slide, 480},
                                                      {590 + s.slide, 0},
                                                      {662 + s.slide, 480}}));
        EXPECT_EQ(places(printsOf(drawn.frame(s.frame), SMALL)),
                  (std::vector<Point>{{2 - s.slide, 2}, {637 + s.slide, 2}}));
    }
}

// A count up to three is drawn as that many icons, 12 pixels apart; from four on it is one icon
// with the number beside it. Zero and a negative count draw no icon and print no number.
TEST_F(PlayerHudTest, LivesAsHeartsAndMissilesAsBombsUpToThreeThenOneAndTheNumber)
{
    const struct Case {
        int player;
        int count;
        std::vector<Point> hearts;
        std::vector<Point> bombs;
        std::vector<std::string> numbers;  // printed with the score, after it
        std::vector<Point> numberPlaces;
    } cases[] = {
        {0, 3, {{85, 10}, {97, 10}, {109, 10}}, {{10, 469}, {22, 469}, {34, 469}}, {}, {}},
        {1, 3, {{555, 10}, {543, 10}, {531, 10}}, {{630, 469}, {618, 469}, {606, 469}}, {}, {}},
        {0, 1, {{85, 10}}, {{10, 469}}, {}, {}},
        {0, 4, {{85, 10}}, {{10, 469}}, {"4", "4"}, {{97, 2}, {25, 461}}},
        {1, 12, {{555, 10}}, {{630, 469}}, {"12", "12"}, {{543, 2}, {615, 461}}},
        {0, 0, {}, {}, {}, {}},
        {1, -1, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " count " << c.count);
        newGame();
        joined(c.player);
        player(c.player).lives.set(c.count);
        player(c.player).missiles.set(c.count);
        DrawRecorder drawn;
        run(1);
        EXPECT_EQ(places(blitsOf(drawn.last(), "gfx/heart")), c.hearts);
        EXPECT_EQ(places(blitsOf(drawn.last(), "gfx/iconbomb")), c.bombs);
        // The score is printed before the counts in the same font, so removing the first print
        // leaves the lives and then the missiles.
        std::vector<platform::DrawRecord> numbers = printsOf(drawn.last(), SMALL);
        numbers.erase(numbers.begin());  // the score
        EXPECT_EQ(texts(numbers), c.numbers);
        EXPECT_EQ(places(numbers), c.numberPlaces);
        for (const platform::DrawRecord& number : numbers) {
            EXPECT_EQ(number.value, uint32_t(c.player == 0 ? Font::LEFT : Font::RIGHT));
        }
    }
}

// The six awards pay 1000 + 2000 + ... + 6000 = 21000 at once, though only five rows are shown;
// the sixth message waits until the first has gone.
TEST_F(PlayerHudTest, MessagesSlideInStackAndLeaveOldestFirst)
{
    joined(0);
    game().waveStartTime = -100.0;
    for (int i = 1; i <= 6; ++i) {
        PlayerMessage::award(0, Vyn::format("m%d", i), 1000 * i, PlayerMessage::ICON_SKILL);
    }
    EXPECT_EQ(player(0).score.get(), 21000) << "paid when made";
    DrawRecorder drawn;
    run(1);
    // Titles from 38 pixels toward the edge, points right-aligned 66 toward the middle,
    // the rows 20 apart from y 40, all 100 pixels out toward the screen's edge at first.
    const std::vector<platform::DrawRecord> lines = printsOf(drawn.last(), TINY);
    // A message prints its title and then its points, so even indices are titles. Index 8 is the
    // title of the fifth row, at y 36 + 4 x 20 = 116.
    ASSERT_EQ(lines.size(), 10u) << "five messages of the six";
    EXPECT_EQ(lines[0].text, "m1");
    EXPECT_EQ((Point{lines[0].x, lines[0].y}), (Point{40 - 100 - 38, 36}));
    EXPECT_EQ(lines[0].value, uint32_t(Font::LEFT));
    EXPECT_EQ(lines[1].text, "1,000");
    EXPECT_EQ((Point{lines[1].x, lines[1].y}), (Point{40 - 100 + 66, 36}));
    EXPECT_EQ(lines[1].value, uint32_t(Font::RIGHT));
    EXPECT_EQ(lines[8].text, "m5");
    EXPECT_EQ(lines[8].y, 116);

    // The slide in: 100, 50, 25, 12, 6, 3, 1, 0 pixels out.
    std::vector<int> titleXs = {lines[0].x};
    // At rest the title stands at 40 - 38 = 2, and a slide of 25 puts it at -23.
    for (int i = 0; i < 7; ++i) {
        run(1);
        titleXs.push_back(printsOf(drawn.last(), TINY)[0].x);
    }
    EXPECT_EQ(titleXs, (std::vector<int>{-98, -48, -23, -10, -4, -1, 1, 2}));
    std::vector<Blit> icons;
    // The panels come from the same image chain as the icons, so the frame number has to separate
    // them.
    for (const Blit& b : blitsOf(drawn.last(), "gfx/hud")) {
        if (b.frame == PlayerMessage::ICON_SKILL) icons.push_back(b);
    }
    EXPECT_EQ(places(icons), (std::vector<Point>{{40, 40}, {40, 60}, {40, 80}, {40, 100}, {40, 120}}));

    // The oldest stays a second, then the queue scrolls up a pixel a frame for 20 frames
    // and the oldest leaves; then the sixth shows, 45 frames after the messages came.
    auto rows = [&] {
        std::vector<std::string> titles = texts(printsOf(drawn.last(), TINY));
        std::vector<std::string> out;
        for (size_t i = 0; i < titles.size(); i += 2) out.push_back(titles[i]);
        return out;
    };
    // One frame before the slide loop and seven inside it have run. At 0.04 s a frame the second
    // lasts 25 frames, and 25 + 20 of scrolling make 45.
    int frames = 8;
    while (rows().front() == "m1" && frames < 100) {
        run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 45);
    EXPECT_EQ(rows(), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6"}));
    // The queue itself has lost m1 too, so a message that leaves is removed and not merely skipped
    // in drawing.
    EXPECT_EQ(messageTitles(0), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6"}));
    EXPECT_EQ(player(0).score.get(), 21000) << "showing pays nothing more";
}

// The points are still printed, but as an empty text, which is why two prints are expected.
TEST_F(PlayerHudTest, AMessageOfNoPointsShowsItsTitleOnly)
{
    joined(1);
    PlayerMessage::award(1, "nothing", 0, PlayerMessage::ICON_TEAM);
    DrawRecorder drawn;
    run(1);
    const std::vector<platform::DrawRecord> lines = printsOf(drawn.last(), TINY);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "nothing");
    EXPECT_EQ(lines[0].value, uint32_t(Font::RIGHT));
    EXPECT_EQ(lines[1].text, "");
}

// Sixty frames are more than the 45 after which a shown message left in the test of the queue, so
// this one must have been held back. Clearing hidden is not enough to bring the column in: without
// a joined player the slide stays at 150.
TEST_F(PlayerHudTest, APlayerWhoHasNotJoinedShowsNothingAndKeepsHisMessages)
{
    game().huds[1]->hidden = false;
    PlayerMessage::award(1, "waiting", 500, PlayerMessage::ICON_TEAM);
    DrawRecorder drawn;
    run(60);
    for (const platform::DrawFrame& f : drawn.frames()) {
        EXPECT_TRUE(blitsOf(f, "gfx/hud").empty());
        EXPECT_TRUE(printsOf(f, SMALL).empty());
    }
    EXPECT_EQ(messageTitles(1), std::vector<std::string>{"waiting"});
    EXPECT_EQ(game().huds[1]->slide, 150);
}

// Both columns with their score, lives, missiles and a message, against a picture made
// here from the same images and fonts at the places the display promises.
TEST_F(PlayerHudTest, BothDisplaysMatchAPictureComposedFromTheSameAssets)
{
    run(80);  // the wipe over the new game is over
    // A wipe still in progress would change the pixels compared below.
    global->contextStack->wipe.finish();
    const struct Column {
        int player;
        int score;
        int lives;
        int missiles;
    } columns[] = {{0, 834567, 4, 1}, {1, 98765, 2, 5}};
    for (const Column& c : columns) {
        PlayerHud& hud = joined(c.player);
        PlayerData& p = player(c.player);
        p.score.set(c.score);
        hud.shownScore = c.score;
        p.lives.set(c.lives);
        p.missiles.set(c.missiles);
    }
    // The awards add to the scores set above: 834567 + 12000 = 846567 and 98765 + 25000 = 123765,
    // the numbers in the composed picture.
    PlayerMessage::award(0, "early bird", 12000, PlayerMessage::ICON_PRIZE);
    PlayerMessage::award(1, "teamplay", 25000, PlayerMessage::ICON_TEAM);
    for (PlayerHud* hud : game().huds) {
        // A new message begins 100 pixels out, and the shown score trails the paid one. Both are
        // set to their final values so that a single frame shows the display at rest.
        static_cast<PlayerMessage*>(hud->messages.children.pHead)->slide = 0;
        hud->shownScore = player(hud->player).score.get();
    }
    run(1);

    Surface picture;
    picture.createDXSurface(640, 480);
    picture.blitFlags = 0;
    picture.fill(nullptr, picture.dxSurf->mapRgb(0xE0, 0x80, 0x60));  // the fixture's sky
    Surface* panel = global->imgHud->getSurf(0);
    auto draw = [&](Surface* image, int x, int y) { image->draw(&picture, x, y, nullptr, nullptr, 1.0); };
    auto print = [&](Font* font, int x, int y, const std::string& text, int align) {
        font->print(&picture, x, y, text, align);
    };
    // The left column.
    draw(global->imgHud->getSurf(PlayerMessage::ICON_PRIZE), 40, 40);
    // Title and points stand at 40 - 38 = 2 and 40 + 66 = 106. The message is drawn before the
    // panel, so the panel wins wherever the two overlap.
    print(global->fontTiny, 2, 36, "early bird", Font::LEFT);
    print(global->fontTiny, 106, 36, "12,000", Font::RIGHT);
    draw(panel, 50, 0);
    print(global->fontSmall, 2, 2, "846,567", Font::LEFT);
    draw(global->imgHeart, 85, 10);
    print(global->fontSmall, 97, 2, "4", Font::LEFT);
    draw(panel, -22, 480);
    draw(global->imgIconbomb, 10, 469);
    // The right column.
    draw(global->imgHud->getSurf(PlayerMessage::ICON_TEAM), 600, 40);
    print(global->fontTiny, 638, 36, "teamplay", Font::RIGHT);
    print(global->fontTiny, 534, 36, "25,000", Font::LEFT);
    draw(panel, 590, 0);
    print(global->fontSmall, 637, 2, "123,765", Font::RIGHT);
    draw(global->imgHeart, 555, 10);
    draw(global->imgHeart, 543, 10);
    draw(panel, 662, 480);
    draw(global->imgIconbomb, 630, 469);
    print(global->fontSmall, 615, 461, "5", Font::RIGHT);

    const std::vector<uint32_t> expected = picture.dxSurf->toXrgb();
    const platform::CapturedFrame& shownFrame = platform::HeadlessVideo::current()->lastFrame();
    ASSERT_EQ(shownFrame.width, 640);
    ASSERT_EQ(shownFrame.height, 480);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Only the three colour bytes are compared; the top byte is masked off on both sides.
            // The expected pixels lie row after row, 640 to a row.
            if ((shownFrame.at(x, y) & 0xFFFFFF) != (expected[size_t(y) * 640 + x] & 0xFFFFFF)) {
                // The first five differences are reported one by one and the rest only counted, so
                // a shifted image does not flood the output.
                if (differing++ < 5) ADD_FAILURE() << "differs at (" << x << ", " << y << ") " << std::hex << shownFrame.at(x, y) << " " << expected[size_t(y) * 640 + x];
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
