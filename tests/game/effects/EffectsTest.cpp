/*
 * Checks the visual effects one update at a time: the scrolling sky, bursts of sparks and smoke,
 * feathers, engine flames and the oscillator behind a feather's spin. Most tests build an effect,
 * set its fields directly, call update and compare the result, with a recorder collecting the
 * blits where drawing matters. Random effects are checked by seeding, reading the draws ahead,
 * then seeding again with the same value before the effect is built, so the order of the draws is
 * itself under test. Only the flame that trails smoke needs a running game and its own fixture.
 */
#include "Global.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "engine/VynInput.h"
#include "game/effects/Background.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/EngineFlame.h"
#include "game/effects/Explosion.h"
#include "game/effects/Feather.h"
#include "game/effects/MouseBackground.h"
#include "game/effects/Oscillator.h"
#include "game/effects/Smoke.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// One turn in radians, the spread of a burst that flies in all directions.
constexpr double FULL_CIRCLE = 6.283185307179586;

TEST(OscillatorTest, WalksBackAndForthBetweenItsEnds)
{
    // The arguments are low end, high end, start and step. next moves first and then returns, so
    // the first value is 1. Each end comes once before the walk turns, a cycle of 14 values.
    Oscillator wings(0, 7, 0, 1);
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i) seen.push_back(wings.next());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));
}

TEST(OscillatorTest, AStepOfAnySizeBecomesOneAtTheEnds)
{
    Oscillator o(0, 10, 8, 5);
    EXPECT_EQ(o.next(), 10);  // clamped
    EXPECT_EQ(o.next(), 9);   // turned with a step of exactly -1
    // It starts on the low end with a step pointing outward. The turn comes before the move and
    // sets the step to 1, so the result is 2 + 1 = 3 and not a clamped 2.
    Oscillator low(2, 6, 2, -3);
    EXPECT_EQ(low.next(), 3);
}

TEST(OscillatorTest, RandomStartAndDirectionDrawInThatOrder)
{
    // The seed is set twice: once to read the two draws ahead, once for the oscillator to use
    // them.
    platform::srand(77);
    const int r1 = platform::rand();
    const int r2 = platform::rand();
    platform::srand(77);
    // A start of -1 and a step of 0 ask for random ones.
    Oscillator o(3, 10, -1, 0);
    // The remainder by 7 gives 3 to 9, so a random start does not fall on the high end, 10.
    EXPECT_EQ(o.value, 3 + r1 % 7);
    EXPECT_EQ(o.step, (r2 & 1) != 0 ? 1 : -1);
}

using EffectsTest = ScreenFixture;

TEST_F(EffectsTest, ShakeDecaysWithAlternatingSignAndMovesTheCamera)
{
    Background sky(false);
    // Each update flips the sign and takes 1 off the size, 10 to -9 to 8, until it rests at 0. A
    // background that does not follow the camera writes this value to it.
    sky.shake[0] = 10;
    std::vector<double> camera;
    for (int i = 0; i < 11; ++i) {
        sky.update();
        camera.push_back(vyn->cameraX);
    }
    EXPECT_EQ(camera, (std::vector<double>{-9, 8, -7, 6, -5, 4, -3, 2, -1, 0, 0}));
    EXPECT_EQ(vyn->cameraY, 0.0);
}

TEST_F(EffectsTest, ABackgroundThatFollowsTheCameraKeepsItsShakeAndTheCamera)
{
    // The roles are turned around here: the background reads its offset from the camera instead of
    // moving it.
    Background sky(true);
    sky.shake[0] = 10;
    vyn->cameraX = 700.5;
    vyn->cameraY = -3.0;
    sky.update();
    EXPECT_EQ(sky.shake[0], 10);
    EXPECT_EQ(vyn->cameraX, 700.5);
    EXPECT_EQ(vyn->cameraY, -3.0);
    // The offset into the tile wraps into the screen.
    EXPECT_DOUBLE_EQ(sky.x, 60.5);
    // 700.5 - 640 gives the 60.5 above, and -3 + 480 gives 477, so negative offsets wrap too.
    EXPECT_DOUBLE_EQ(sky.y, 477.0);
}

TEST_F(EffectsTest, SpeedEasesTowardItsTargetOneStepAFrame)
{
    Background sky(false);
    sky.speed[1] = -1.0;
    sky.targetSpeed[1] = -32.0;
    int frames = 0;
    // The limit of 100 ends the loop should the target not be met. In steps of 1, the way from -1
    // to -32 takes 31 updates.
    while (sky.speed[1] != -32.0 && frames < 100) {
        sky.update();
        frames++;
    }
    EXPECT_EQ(frames, 31);
    sky.update();
    EXPECT_EQ(sky.speed[1], -32.0);

    // A target that is not a whole number of steps away settles just below it.
    Background slow(false);
    slow.targetSpeed[0] = 2.5;
    for (int i = 0; i < 5; ++i) slow.update();
    // After 1 and 2 the next step would be 3, past the target, so it is not taken.
    EXPECT_EQ(slow.speed[0], 2.0);
}

TEST_F(EffectsTest, ScrollOffsetWrapsIntoTheScreen)
{
    Background sky(false);
    sky.speed[1] = -5.0;
    // With speed and target equal, easing changes nothing and the offset moves by exactly 5: 0 - 5
    // + 480 = 475.
    sky.targetSpeed[1] = -5.0;
    sky.update();
    EXPECT_DOUBLE_EQ(sky.y, 475.0);
    sky.x = 639.5;
    // The speed is eased from 0 to 1 before it is applied in the same update: 639.5 + 1 - 640 =
    // 0.5.
    sky.targetSpeed[0] = 1.0;
    sky.update();
    EXPECT_DOUBLE_EQ(sky.x, 0.5);
}

// The tile's point at the scroll offset lands on the screen's top-left corner; what is cut
// off on the left and at the top comes again on the right and at the bottom.
TEST_F(EffectsTest, TheTileIsDrawnInPiecesThatWrapAround)
{
    // The tile is as large as the screen. Offsets are cut to whole pixels for drawing, but the
    // fraction still counts when the pieces are chosen: 0.5 adds a second piece of zero width at x
    // 640. At (100.5, 50.25) the wrapped pieces start at 640 - 100 = 540 and 480 - 50 = 430.
    const struct {
        double x, y;
        std::vector<std::string> pieces;
    } cases[] = {
        {0, 0, {"gfx/salmonsky-tile at (0, 0) from (0, 0)-(640, 480)"}},
        {0.5, 0,
         {"gfx/salmonsky-tile at (0, 0) from (0, 0)-(640, 480)", "gfx/salmonsky-tile at (640, 0) from (0, 0)-(0, 480)"}},
        {0, 10,
         {"gfx/salmonsky-tile at (0, 0) from (0, 10)-(640, 480)", "gfx/salmonsky-tile at (0, 470) from (0, 0)-(640, 10)"}},
        {100.5, 50.25,
         {"gfx/salmonsky-tile at (0, 0) from (100, 50)-(640, 480)",
          "gfx/salmonsky-tile at (0, 430) from (100, 0)-(640, 50)",
          "gfx/salmonsky-tile at (540, 0) from (0, 50)-(100, 480)",
          "gfx/salmonsky-tile at (540, 430) from (0, 0)-(100, 50)"}},
    };
    for (const auto& c : cases) {
        // A background that follows the camera takes its scroll offset from there, so each case
        // sets it through the camera.
        Background sky(true);
        vyn->cameraX = c.x;
        vyn->cameraY = c.y;
        DrawRecorder drawn;
        sky.update();
        EXPECT_EQ(describe(blitsOf(drawn.pending())), c.pieces) << c.x << ", " << c.y;
    }
}

TEST_F(EffectsTest, MenuSkyFollowsTheMouseOnlyUnderAScreenWithTheCursor)
{
    Context menu;
    global->contextStack->push(&menu);
    // 64 pixels right of the screen's centre and, with the next line, 32 above it. At one pixel a
    // frame for every 64 pixels the target speeds are 1.0 and -0.5.
    vyn->pVynInput->mouseX = 384.0;
    vyn->pVynInput->mouseY = 208.0;
    MouseBackground sky;
    sky.update();
    EXPECT_EQ(sky.targetSpeed[0], 0.0);
    EXPECT_EQ(sky.targetSpeed[1], 0.0);
    menu.showCursor = true;
    sky.update();
    EXPECT_EQ(sky.targetSpeed[0], 1.0);
    EXPECT_EQ(sky.targetSpeed[1], -0.5);
    EXPECT_EQ(sky.speed[0], 1.0);
    EXPECT_FALSE(sky.followCamera);
    // The menu is a local object and has to leave the stack before it goes out of scope.
    global->contextStack->children.remove(&menu);
}

TEST_F(EffectsTest, SparcsDrawTheirOffsetThenTheirSpeed)
{
    platform::srand(1234);
    std::vector<int> draws;
    // Two draws for each of the three sparcs, the offset before the speed.
    for (int i = 0; i < 6; ++i) draws.push_back(platform::rand());
    platform::srand(1234);
    Explosion burst(100, 50, 3, 4.0, 0.5, FULL_CIRCLE);
    ASSERT_EQ(burst.numSparcs, 3);
    for (int i = 0; i < 3; ++i) {
        // Draws from 0 to 32767 map to -pi up to just under pi around the heading of 0.5; a draw
        // of 16384 means no offset.
        const double offset = FULL_CIRCLE * draws[2 * i] / 32768 - FULL_CIRCLE / 2;
        const double angle = 0.5 + offset;
        const double s = 4.0 * draws[2 * i + 1] / 32768;
        const Sparc& sparc = burst.sparcs[i];
        EXPECT_DOUBLE_EQ(sparc.vx, s * std::cos(angle));
        EXPECT_DOUBLE_EQ(sparc.vy, s * std::sin(angle));
        // A full circle: every life is the speed.
        EXPECT_DOUBLE_EQ(sparc.life, s);
        EXPECT_EQ(sparc.frameBase, angleToFrame(angle, 32));
        EXPECT_EQ(sparc.x, 100.0);
        EXPECT_EQ(sparc.y, 50.0);
    }
}

TEST_F(EffectsTest, AHalfCircleFadesTowardItsEdges)
{
    platform::srand(99);
    // y grows downward, so pi/2 points down, and a spread of pi reaches from straight right to
    // straight left.
    Smoke puff(0, 0, 200, 3.0, std::numbers::pi / 2, std::numbers::pi);
    for (int i = 0; i < puff.numSparcs; ++i) {
        const Sparc& sparc = puff.sparcs[i];
        const double speed = std::hypot(sparc.vx, sparc.vy);
        // Downward half circle around pi/2: never moving up.
        EXPECT_GE(sparc.vy, -1e-12);
        EXPECT_LE(sparc.life, speed + 1e-12);
        const double offset = std::atan2(sparc.vy, sparc.vx) - std::numbers::pi / 2;
        // A sparc with almost no speed has no usable heading to compute the offset from.
        if (speed > 1e-9) {
            // Life falls evenly from the full speed in the middle to 0 at either edge: an offset
            // of pi/4 leaves half.
            EXPECT_NEAR(sparc.life, speed * (1 - std::fabs(offset) / (std::numbers::pi / 2)), 1e-9);
        }
    }
}

TEST_F(EffectsTest, ABurstDiesWhenNoSparcIsAlive)
{
    auto* empty = new Explosion(0, 0, 0, 3.0, 0.0, FULL_CIRCLE);
    empty->update();
    EXPECT_TRUE(empty->bDead);
    // update only sets bDead, and this burst is in no list, so the test deletes it.
    delete empty;

    // A sparc of life 5.0 lives 40 frames, then the burst dies one update later.
    Smoke puff(320, 240, 1, 3.0, 0.0, FULL_CIRCLE);
    // Each update takes 0.125 off the life, and 5.0 / 0.125 = 40.
    puff.sparcs[0].life = 5.0;
    int updates = 0;
    while (!puff.bDead && updates < 100) {
        puff.update();
        updates++;
    }
    EXPECT_EQ(updates, 41);
}

TEST_F(EffectsTest, SparcsMoveWithoutDragAndTakeTheirFrameFromTheirAge)
{
    Explosion burst(10, 20, 1, 3.0, 0.0, FULL_CIRCLE);
    Sparc& sparc = burst.sparcs[0];
    sparc.vx = 2.0;
    sparc.vy = -1.0;
    sparc.life = 3.0;
    burst.update();
    EXPECT_EQ(sparc.x, 12.0);
    EXPECT_EQ(sparc.y, 19.0);
    EXPECT_EQ(sparc.life, 2.875);
    // A second step of the same length shows that nothing slows the sparc.
    burst.update();
    EXPECT_EQ(sparc.x, 14.0);
}

// A sparc is drawn where it has moved to, in screen coordinates (the camera is away from
// 0), with the frame of its heading in the age row of its life before this frame's loss:
// four rows of 32 headings for sparks, twenty age frames for smoke.
TEST_F(EffectsTest, SparcsAreDrawnWithTheFrameOfTheirAgeInScreenCoordinates)
{
    vyn->cameraX = 30.0;
    vyn->cameraY = 20.0;
    // With age as 5 minus life, the spark row is the whole part of 0.8 * age and the smoke frame
    // that of 4 * age. Life 3.8 gives 0.96 and 4.8, so row 0 and frame 4; life 3.7 gives 1.04 and
    // 5.2. If the loss of 0.125 came first, 3.8 would already show row 1 and frame 5.
    const struct {
        double life;
        int sparkFrame;
        int smokeFrame;
    } cases[] = {{5.0, 7, 0}, {3.8, 7, 4}, {3.7, 32 + 7, 5}, {2.4, 64 + 7, 10}, {1.2, 96 + 7, 15}, {0.1, 96 + 7, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        Explosion burst(100, 50, 1, 3.0, 0.0, FULL_CIRCLE);
        Smoke puff(100, 50, 1, 3.0, 0.0, FULL_CIRCLE);
        for (Sparc* sparc : {&burst.sparcs[0], &puff.sparcs[0]}) {
            sparc->vx = 2.0;
            sparc->vy = -1.0;
            sparc->life = c.life;
        }
        // Heading 7 in a row of 32: a spark of life 2.4 shows frame 2 * 32 + 7 = 71. Smoke frames
        // depend on age alone.
        burst.sparcs[0].frameBase = 7;
        DrawRecorder drawn;
        burst.update();
        puff.update();
        const std::vector<Blit> sparks = blitsOf(drawn.pending(), "gfx/sparc");
        const std::vector<Blit> smoke = blitsOf(drawn.pending(), "gfx/smoke");
        ASSERT_EQ(sparks.size(), 1u);
        ASSERT_EQ(smoke.size(), 1u);
        EXPECT_EQ(sparks[0].frame, c.sparkFrame);
        EXPECT_EQ(smoke[0].frame, c.smokeFrame);
        // 100 + 2 and 50 - 1. Taking the camera off as well would give (72, 29).
        EXPECT_EQ(sparks[0].at(), (Point{102, 49}));
        EXPECT_EQ(smoke[0].at(), (Point{102, 49}));
    }
}

// Each case dies in a child process that shares this folder, so the parent reads the
// report from the log the child appended to.
TEST_F(EffectsTest, TooManySparcsOrASpeedThatIsNotANumberIsFatal)
{
    // The fast style forks the running test, so the child works in the same folder. The threadsafe
    // style would start the test program anew instead.
    GTEST_FLAG_SET(death_test_style, "fast");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 251 is one more than MAXSPARCS. Comparisons with NaN are false, so a number passes
    // _maxSpeed<=_maxSpeed and NaN does not.
    const struct {
        bool explosion;
        int sparcs;
        double speed;
        const char* condition;
        const char* function;
    } cases[] = {
        {true, 251, 3.0, "numSparcs<=MAXSPARCS", "Explosion::Explosion"},
        {true, 10, nan, "_maxSpeed<=_maxSpeed", "Explosion::Explosion"},
        {false, 251, 3.0, "numSparcs<=MAXSPARCS", "Smoke::Smoke"},
        {false, 10, nan, "_maxSpeed<=_maxSpeed", "Smoke::Smoke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        EXPECT_EXIT(
            {
                if (c.explosion) {
                    Explosion burst(0, 0, c.sparcs, c.speed, 0.0, FULL_CIRCLE);
                } else {
                    Smoke puff(0, 0, c.sparcs, c.speed, 0.0, FULL_CIRCLE);
                }
            },
            ::testing::ExitedWithCode(255), "");
        // The last report in the log is this case's.
        const std::vector<std::string> lines = logLines();
        // Searched from the end, as the log also keeps the reports of earlier cases and both
        // classes fail on the same conditions.
        const auto last = std::find(lines.rbegin(), lines.rend(), std::string(" Statement: ") + c.condition);
        ASSERT_NE(last, lines.rend());
        // base() stands one past the element that the reverse iterator refers to, so stepping back
        // one reaches the same line. In a report the error comes before the statement and the
        // function after it.
        const auto statement = last.base() - 1;
        ASSERT_NE(statement + 1, lines.end());
        EXPECT_EQ(*(statement + 1), std::string(" Function: ") + c.function + "()");
        EXPECT_EQ(*(statement - 1), "ErrorManager::error(): Error: Assertion failed.");
    }
    // 250 is allowed.
    Explosion full(0, 0, MAXSPARCS, 5.0, 0.0, FULL_CIRCLE);
    EXPECT_EQ(full.numSparcs, MAXSPARCS);
}

TEST_F(EffectsTest, AFeatherSlowsDownFallsAndDies)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        platform::srand(seed);
        Feather feather(300, 200);
        EXPECT_GE(feather.vx, -10);
        EXPECT_LE(feather.vx, 9);
        EXPECT_EQ(feather.vx, std::floor(feather.vx));
        ASSERT_GE(feather.life, 50);
        ASSERT_LE(feather.life, 99);
        const int life = feather.life;
        int updates = 0;
        double lastY = feather.y;
        double fall = 0;
        while (!feather.bDead && updates < 200) {
            feather.update();
            fall = feather.y - lastY;
            lastY = feather.y;
            updates++;
        }
        // The life drawn at birth is the number of updates, and the last of them sets bDead.
        EXPECT_EQ(updates, life);
        // Losing half a pixel a frame, even a start at 10 is used up after 20 frames, well within
        // the shortest life of 50. Only the steady fall of 2 pixels is left.
        EXPECT_EQ(feather.vx, 0.0);
        EXPECT_EQ(fall, 2.0);
    }
}

// The feather turns through its eight frames at half the pace of its spin and is drawn
// relative to the camera.
TEST_F(EffectsTest, AFeatherIsDrawnWithHalfItsSpinAsItsFrame)
{
    vyn->cameraX = 10.0;
    vyn->cameraY = 5.0;
    Feather feather(300, 200);
    feather.vx = 4.0;
    feather.vy = -3.0;
    // The spin moves before it is halved: 6, 7, 8, 9, 10, 11 give the frames 3, 3, 4, 4, 5, 5.
    feather.spin.value = 5;
    feather.spin.step = 1;
    DrawRecorder drawn;
    std::vector<int> frames;
    std::vector<Point> places;
    for (int i = 0; i < 6; ++i) {
        drawn.clear();
        feather.update();
        const std::vector<Blit> blits = blitsOf(drawn.pending(), "gfx/feather");
        ASSERT_EQ(blits.size(), 1u);
        frames.push_back(blits[0].frame);
        places.push_back(blits[0].at());
    }
    EXPECT_EQ(frames, (std::vector<int>{3, 3, 4, 4, 5, 5}));
    // Slowed by half a pixel a frame and falling 2 pixels a frame more: (303.5, 199.5), then
    // (306.5, 199.5) less the camera.
    EXPECT_EQ(places[0], (Point{293, 194}));
    // Less the camera these are (293.5, 194.5) and (296.5, 194.5), cut to whole pixels.
    EXPECT_EQ(places[1], (Point{296, 194}));
}

// The flame's frame is its size in the row that the frame counter's parity picks, drawn
// where its owner put it, relative to the camera.
TEST_F(EffectsTest, EngineFlameStepsTowardItsSizeAndFlickers)
{
    vyn->cameraX = 10.0;
    EngineFlame flame;
    flame.targetSize = 3;
    // An odd frame count adds one row: size 2 at count 1 is frame 2 + 6 = 8.
    flame.rowLength = 6;
    flame.x = 50;
    flame.y = 60;
    vyn->frameCount = 0;
    DrawRecorder drawn;
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i) {
        flame.update();
        sizes.push_back(flame.size);
        // No game loop runs here, so the test advances the counter itself.
        vyn->frameCount++;
    }
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 3, 3}));
    const std::vector<Blit> drawnFlames = blitsOf(drawn.pending(), "gfx/engine");
    EXPECT_EQ(frameIndexes(drawnFlames), (std::vector<int>{1, 2 + 6, 3, 3 + 6, 3}));
    ASSERT_FALSE(drawnFlames.empty());
    EXPECT_EQ(drawnFlames[0].at(), (Point{40, 60}));
    flame.targetSize = 1;
    // Shrinking goes one step at a time too: 3 to 2, not straight to 1.
    flame.update();
    EXPECT_EQ(flame.size, 2);

    drawn.clear();
    flame.enabled = false;
    flame.update();
    // A disabled flame neither steps nor draws, so the size stays at 2 although the target is
    // still 1.
    EXPECT_EQ(flame.size, 2);
    EXPECT_TRUE(drawn.pending().records.empty());
}

TEST_F(EffectsTest, ASmokingFlameBurnsAtFiveEvenAtLowDetail)
{
    global->saveData.detail = 0;
    EngineFlame flame;
    flame.targetSize = 1;
    // Smoke overrides the target of 1. Five updates reach size 5, and three more show that it
    // stays there.
    flame.smoke = true;
    for (int i = 0; i < 8; ++i) flame.update();
    EXPECT_EQ(flame.size, 5);
}

using FlameInGameTest = WorldFixture;

// In a game, a smoking flame leaves a puff of five into the game's sparkles at every
// update, at high detail only: from the flame's place, downward within a half circle, at
// most 3 pixels a frame.
TEST_F(FlameInGameTest, ASmokingFlameTrailsPuffsAtHighDetailOnly)
{
    for (const int detail : {1, 0}) {
        SCOPED_TRACE(detail);
        global->saveData.detail = detail;
        auto puffs = [this] {
            std::vector<Smoke*> found;
            for (ListItem* item = game().sparkles->children.pHead; item != nullptr; item = item->pNext) {
                if (auto* puff = dynamic_cast<Smoke*>(item)) found.push_back(puff);
            }
            return found;
        };
        // Puffs of the first case are still in the list, so each case counts from what it finds.
        const size_t before = puffs().size();
        EngineFlame flame;
        flame.smoke = true;
        flame.x = 100.0;
        flame.y = 200.0;
        flame.update();
        flame.update();
        const std::vector<Smoke*> after = puffs();
        ASSERT_EQ(after.size(), before + (detail == 1 ? 2u : 0u));
        for (size_t i = before; i < after.size(); ++i) {
            ASSERT_EQ(after[i]->numSparcs, 5);
            for (int k = 0; k < 5; ++k) {
                const Sparc& sparc = after[i]->sparcs[k];
                // The puff itself has not been updated, so its sparcs are still where the flame
                // left them.
                EXPECT_EQ(sparc.x, 100.0);
                EXPECT_EQ(sparc.y, 200.0);
                EXPECT_GE(sparc.vy, -1e-12);
                EXPECT_LE(std::hypot(sparc.vx, sparc.vy), 3.0);
            }
        }
        // Two updates, two steps toward 5, at either detail: only the puffs depend on that
        // setting.
        EXPECT_EQ(flame.size, 2);
    }
}

}  // namespace
