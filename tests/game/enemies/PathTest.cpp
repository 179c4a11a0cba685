/*
 * Checks how a path turns its queue of moves and waits into one position per frame. reset places
 * the path, addMove and addWait fill the queue, and each update takes one step and calls
 * onPathDone when the queue runs out; RecordingPath notes the frame of that call. The game's
 * formationSway is shared state that moves with PATH_JOIN_SWAY add to x. Other tests cover
 * tangents, stopping, how an enemy's sprite trails its path and the curve drawn when debugging.
 */
#include "Global.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Path.h"
#include "game/play/ContextGame.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Counts the frames in which its queue ran out.
class RecordingPath final : public Path {
public:
    void onPathDone() override { doneFrames.push_back(frame); }

    int frame = 0;
    std::vector<int> doneFrames;
};

using PathTest = WorldFixture;

// One frame of a path follows each expected point; onPathDone falls in the frames listed.
TEST_F(PathTest, MovesAndWaitsFrameByFrame)
{
    constexpr double SWAY = 30.0;
    const struct Case {
        const char* name;
        std::function<void(Path&)> queue;
        std::vector<PathPoint> positions;
        std::vector<int> doneFrames;
    } cases[] = {
        {"a move of dt 1.0 ends in its first frame",
         [](Path& p) {
             p.reset(0, 0);
             p.speed = 100.0;  // the control polygon is 100 long
             p.addMove(100, 0, 0, 0, 0, 0, 0);
         },
         {{100, 0}, {100, 0}, {100, 0}},
         {1}},
        {"without arc length dt is speed / 640",
         [](Path& p) {
             p.reset(0, 0);
             p.useArcLength = false;
             p.speed = 320.0;
             // dt is 320 / 640 = 0.5. Halfway, 3t^2 - 2t^3 is 0.5 as well, which gives (50, 20)
             // after one frame.
             p.addMove(100, 40, 0, 0, 0, 0, 0);
         },
         {{50, 20}, {100, 40}},
         {2}},
        {"a move shorter than a pixel completes at once, however slow",
         [](Path& p) {
             p.reset(7, 7);
             p.speed = 0.25;
             // By length, 0.25 / 0.5 would give a dt of 0.5 and take two frames; a move under one
             // pixel is finished in one.
             p.addMove(7.5, 7, 0, 0, 0, 0, 0);
         },
         {{7.5, 7}},
         {1}},
        {"a wait of zero ends in one frame",
         [](Path& p) {
             p.reset(3, 4);
             p.addWait(0.0);
         },
         {{3, 4}, {3, 4}},
         {1}},
        {"a swaying move blends the sway in from none to all, and keeps it",
         [](Path& p) {
             p.reset(0, 0);
             p.speed = 25.0;  // dt 0.25
             p.addMove(100, 0, 0, 0, 0, 0, Path::PATH_JOIN_SWAY);
         },
         // x = 100 (3t^2 - 2t^3) + 30 t
         {{15.625 + 7.5, 0}, {50 + 15, 0}, {84.375 + 22.5, 0}, {130, 0}, {130, 0}},
         {4}},
        {"a move after a wait starts from where the wait stood",
         [](Path& p) {
             p.reset(10, 10);
             p.speed = 10.0;
             p.addWait(0.08);  // two frames
             // The 10 pixels take one frame at this speed. onPathDone comes in frame 3 alone,
             // since the end of the wait with a move still queued does not count.
             p.addMove(20, 10, 0, 0, 0, 0, 0);
         },
         {{10, 10}, {10, 10}, {20, 10}},
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, so the rows without PATH_JOIN_SWAY also show that they ignore it.
        game().formationSway.value = static_cast<int>(SWAY);
        RecordingPath path;
        c.queue(path);
        for (size_t i = 0; i < c.positions.size(); ++i) {
            path.frame = static_cast<int>(i) + 1;
            path.update();
            EXPECT_NEAR(path.x, c.positions[i].x, 1e-9) << "frame " << path.frame;
            EXPECT_NEAR(path.y, c.positions[i].y, 1e-9) << "frame " << path.frame;
        }
        EXPECT_EQ(path.doneFrames, c.doneFrames);
        EXPECT_TRUE(path.done);
    }
}

TEST_F(PathTest, AnIdleSwayingPathFollowsTheSway)
{
    RecordingPath path;
    game().formationSway.value = 30;
    path.reset(0, 0);
    path.speed = 200.0;  // more than the move's length: done in one frame
    path.addMove(100, 50, 0, 0, 0, 0, Path::PATH_JOIN_SWAY);
    path.update();
    EXPECT_EQ(path.x, 130.0);
    // The new sway replaces the last one instead of adding to it: 100 - 12 = 88, with y untouched.
    game().formationSway.value = -12;
    path.update();
    EXPECT_EQ(path.x, 88.0);
    EXPECT_EQ(path.y, 50.0);
    EXPECT_EQ(path.doneFrames.size(), 1u) << "an idle path does not finish again";
}

TEST_F(PathTest, AOneSecondWaitLastsTwentyFiveFramesAndStandsStill)
{
    RecordingPath path;
    path.reset(5, 6);
    path.addWait(1.0);
    for (path.frame = 1; path.frame <= 30 && path.doneFrames.empty(); ++path.frame) {
        path.update();
        ASSERT_EQ(path.x, 5.0);
        ASSERT_EQ(path.y, 6.0);
    }
    ASSERT_EQ(path.doneFrames.size(), 1u);
    // A frame counts 0.04 seconds; adding that up in floating point can end the wait a frame to
    // either side.
    EXPECT_NEAR(path.doneFrames[0], 25, 1);
}

TEST_F(PathTest, AutomaticTangentsJoinMovesWithoutAKinkAndPointAtTheEnd)
{
    RecordingPath path;
    path.reset(10, 20);
    path.speed = 5.0;
    path.addMove(40, 60, Path::AUTO_TANGENT, Path::AUTO_TANGENT, Path::AUTO_TANGENT, Path::AUTO_TANGENT, 0);
    path.addMove(300, 60, Path::AUTO_TANGENT, Path::AUTO_TANGENT, 0, 0, 0);
    path.update();
    // The first move continues the end tangent of the reset, none; its own end tangent is
    // 125 long, from the start (10, 20) toward (40, 60): a 3-4-5 triangle.
    EXPECT_EQ(path.startTangent[0], 0.0);
    EXPECT_EQ(path.startTangent[1], 0.0);
    EXPECT_NEAR(path.endTangent[0], 75.0, 1e-9);
    EXPECT_NEAR(path.endTangent[1], 100.0, 1e-9);

    double lastVelocity[2] = {0.0, 0.0};
    while (path.firstSegment() != nullptr) {
        lastVelocity[0] = path.velocity[0];
        lastVelocity[1] = path.velocity[1];
        path.update();
    }
    // The second move starts with the first one's end tangent: the same direction.
    EXPECT_NEAR(path.startTangent[0], 75.0, 1e-9);
    EXPECT_NEAR(path.startTangent[1], 100.0, 1e-9);
    const double turn = std::atan2(path.velocity[1], path.velocity[0]) - std::atan2(lastVelocity[1], lastVelocity[0]);
    EXPECT_LT(std::fabs(turn), 0.1);
}

TEST_F(PathTest, StopEmptiesTheQueueWhereThePathStands)
{
    RecordingPath path;
    path.reset(0, 0);
    path.speed = 10.0;
    path.addMove(100, 0, 0, 0, 0, 0, 0);
    path.addWait(1.0);
    path.update();
    const double x = path.x;
    // stop() drops the wait along with the move and is not an end of the path: x stays where the
    // first step left it and onPathDone is not called.
    path.stop();
    EXPECT_EQ(path.firstSegment(), nullptr);
    path.update();
    EXPECT_EQ(path.x, x);
    EXPECT_TRUE(path.doneFrames.empty());
}

TEST_F(PathTest, AnEnemyTrailsItsPathHalfWayUnlessPlacedWithSetPosition)
{
    Enemy* placed = addEnemy(0, 0);
    placed->setPosition(200, 100);
    placed->update();
    EXPECT_EQ(placed->Sprite::x, 200.0);
    EXPECT_EQ(placed->Sprite::y, 100.0);

    Enemy* gliding = addEnemy(0, 0);
    // reset moves the path but not the sprite, which then covers half of the remaining distance in
    // each update: 0 to 100, then to 150.
    gliding->reset(200, 100);
    gliding->update();
    EXPECT_EQ(gliding->Sprite::x, 100.0);
    EXPECT_EQ(gliding->Sprite::y, 50.0);
    gliding->update();
    EXPECT_EQ(gliding->Sprite::x, 150.0);
}

TEST_F(PathTest, FromDebugLevelTwoAMoveDrawsItsCurveAndEnds)
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    const uint32_t white = back->dxSurf->mapRgb(255, 255, 255);
    const uint32_t marker = global->imgSmoke->getSurf(18)->dxSurf->pixel(0, 0);
    RecordingPath path;
    path.reset(100, 100);
    path.speed = 10.0;
    // The tangents act as handles: the control points are (100, 20) and (300, 20), so the middle
    // lies at y = 100 / 4 + 20 * 3 / 4 = 40. The control polygon is 360 long, so at speed 10 the
    // move is still running when the second level is tried.
    path.addMove(300, 100, 0, -80, 0, 80, 0);  // an arch whose top is at (200, 40)
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        vyn->debugLevel = level;
        // Cleared for each level, so a pixel left by an earlier drawing can't pass for the curve.
        back->fill(nullptr, 0);
        path.update();
        EXPECT_EQ(back->dxSurf->pixel(200, 40) == white, level == 2) << "the curve";
        EXPECT_EQ(back->dxSurf->pixel(299, 99) == marker, level == 2) << "the end's smoke frame";
    }
    // vyn is shared beyond this test, so the level must not stay raised.
    vyn->debugLevel = 0;
}

}  // namespace
