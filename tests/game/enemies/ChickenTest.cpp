// How each chicken kind moves, attacks and lays eggs.
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/AngryChicken.h"
#include "game/enemies/AttackChicken.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/Egg.h"
#include "game/enemies/EnemyShot.h"
#include "game/enemies/FormationChicken.h"
#include "game/enemies/PathSegment.h"
#include "game/enemies/SargeChicken.h"
#include "game/enemies/UmbrellaChicken.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusCoin.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ListItems.h"
#include "tests/support/Seeds.h"
#include "tests/support/EnemyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

class ChickenTest : public EnemyFixture {
protected:
    // Follows the ship pointer without a check, so the tests use it only for a player they have
    // put in play. The reference belongs to the current game and must be fetched again after
    // newGameIn().
    const PlayerShip& ship(int p) { return *player(p).ship; }
    std::vector<Egg*> eggs() const { return itemsOf<Egg>(global->game->enemyProjectiles->children); }
};

TEST_F(ChickenTest, AFormationChickenDivesBySystemAndOnlyAtAShip)
{
    // In formation a chicken dives when the frame's draw % 10000 is below the system.
    const struct Case {
        const char* name;
        // The system is also the number of diving draws out of 10000. At 10 the draws 0 to 9 dive
        // and 10 does not, at 1 only 0 does, and at 0 no draw is below the limit.
        int system;
        bool playing;
        int draw;  // % 10000
        bool dives;
    } cases[] = {
        {"never at pluto", 0, true, 0, false},
        {"at the sun on a draw of 9", 10, true, 9, true},
        {"not at the sun on a draw of 10", 10, true, 10, false},
        {"at neptune only on a draw of 0", 1, true, 0, true},
        {"with nobody in play it stays in formation", 10, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(c.system);
        if (c.playing) play(1);
        auto* chicken = addEnemy(new FormationChicken(200, 100, 0, 0.0));
        chicken->setPosition(200, 100);
        chicken->setState(FormationChicken::inFormation, 0.0, true);
        // Seeds the generator so that the very next draw fits the case. It has to stay directly
        // before update(), since any draw in between would use up the chosen one.
        seedForNextDraw([&](int draw) { return draw % 10000 == c.draw; });
        chicken->update();
        EXPECT_EQ(chicken->state, c.dives ? FormationChicken::diving : FormationChicken::inFormation);
        if (c.dives) {
            // Up first, then down to where the ship is.
            EXPECT_EQ(chicken->end[0], ship(1).x);
            EXPECT_EQ(chicken->end[1], ship(1).y);
            EXPECT_EQ(chicken->startTangent[0], 0.0);
            // Negative because y grows downwards: the curve leaves the slot upwards, more steeply
            // the faster the chicken is, before it bends down.
            EXPECT_EQ(chicken->startTangent[1], -25.0 * chicken->speed);
        } else {
            // No path was begun: the last one has run to its end and nothing is queued behind it.
            EXPECT_GE(chicken->t, 1.0);
            EXPECT_EQ(chicken->firstSegment(), nullptr);
        }
    }
}

TEST_F(ChickenTest, AFormationChickenWaitsEntersInSixtyFourFramesSwaysDivesAndReturns)
{
    newGameIn(10);
    play(0);
    // The slot is (200, 100) and the wait 0.2 s, which is five frames of 0.04 s.
    auto* chicken = addEnemy(new FormationChicken(200, 100, 3, 0.2));
    chicken->useArcLength = false;
    chicken->setPosition(40, -50);
    // 0.2 s: five frames in place.
    run(5);
    EXPECT_EQ(chicken->state, FormationChicken::waiting);
    EXPECT_EQ(chicken->Sprite::x, 40.0);
    EXPECT_EQ(chicken->Sprite::y, -50.0);
    run(1);
    EXPECT_EQ(chicken->state, FormationChicken::entering);
    // The frame that began the entry counts as the first of the 64, then 62 run here and the last
    // one follows: 1 + 62 + 1.
    run(62);
    EXPECT_EQ(chicken->state, FormationChicken::entering);
    run(1);
    // At the slot, shifted by this frame's sway, and from now on at the system's speed.
    EXPECT_EQ(chicken->state, FormationChicken::inFormation);
    // The sway moves the slot sideways only, so y below is the bare 100.
    EXPECT_EQ(chicken->Path::x, 200.0 + game().formationSway.value);
    EXPECT_EQ(chicken->Path::y, 100.0);
    EXPECT_TRUE(chicken->useArcLength);
    EXPECT_EQ(chicken->speed, 10.0);
    // The formation box holds its slot, so the sway turns before the slot passes x 40.
    EXPECT_EQ(game().formationBox.minX, 200);
    EXPECT_EQ(game().formationBox.maxX, 200);
    run(1);
    // The limits are worked out from the box in the frame after the chicken joins it. The sway may
    // run from -160 to 400, which keeps a slot at x 200 between 40 and 600.
    EXPECT_EQ(game().formationSway.min, 40 - 200);
    EXPECT_EQ(game().formationSway.max, 600 - 200);

    // The dive is started by hand, because at 10 draws in 10000 it could take far too many frames
    // to come by itself.
    chicken->setState(FormationChicken::diving, 0.0, false);
    // Kept from before the dive, because the chicken flies to the place where the ship was when
    // the dive began.
    const double shipX = ship(0).x;
    const double shipY = ship(0).y;
    const int toShip = framesUntil([&] { return chicken->state == FormationChicken::returning; }, 200);
    EXPECT_LT(toShip, 200);
    EXPECT_EQ(chicken->Path::x, shipX);
    EXPECT_EQ(chicken->Path::y, shipY);
    const int back = framesUntil([&] { return chicken->state == FormationChicken::inFormation; }, 200);
    EXPECT_LT(back, 200);
    // The slot is compared with the sway of the frame in which the chicken arrives, as the
    // formation has gone on swaying while it was away.
    EXPECT_EQ(chicken->Path::x, 200.0 + game().formationSway.value);
    EXPECT_EQ(chicken->Path::y, 100.0);
}

TEST_F(ChickenTest, AnAngryChickensFirstHitQuartersItsEggChanceAndSpeedsItUp)
{
    // Only the first hit changes anything: 200 / 4 = 50 and 5.0 * 2 = 10.0. A second quartering
    // would give 12, and a second doubling 20.0, which the rows with two and three hits rule out.
    const struct Case {
        int hits;
        int eggChance;
        double speed;
        int queued;  // segments behind the move under way
    } cases[] = {
        {0, 200, 5.0, 0},
        {1, 50, 10.0, 1},
        {2, 50, 10.0, 1},
        {3, 50, 10.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        newGameIn(0);
        auto* chicken = addEnemy(new AngryChicken(320, 200, 0, 0.0));
        chicken->setPosition(320, 200);
        chicken->eggChance = 200;
        // One point of damage a time, so that the chicken survives all three hits.
        for (int i = 0; i < c.hits; ++i) chicken->hit(1, 0);
        EXPECT_EQ(chicken->angry, c.hits > 0);
        EXPECT_EQ(chicken->eggChance, c.eggChance);
        EXPECT_EQ(chicken->speed, c.speed);
        EXPECT_EQ(countOf(chicken->segments.children), c.queued);
    }
}

TEST_F(ChickenTest, AnAngryChickenFlapsThreeTimesAsFast)
{
    for (bool angry : {false, true}) {
        SCOPED_TRACE(angry ? "angry" : "calm");
        newGameIn(0);
        // The wait of 100 s keeps the chicken in its place while the two frames are drawn.
        auto* chicken = addEnemy(new AngryChicken(320, 200, 0, 100.0));
        // Set directly and not through hit(), so that the wing speed is the only difference
        // between the two runs.
        chicken->angry = angry;
        // A fixed start and direction make the frames predictable: steps of 1 show 1 and 2, steps
        // of 3 show 3 and 6.
        chicken->wings.value = 0;
        chicken->wings.step = 1;
        // Created after the setup, so its frame 0 is the first of the two frames run below.
        DrawRecorder drawn;
        run(2);
        const std::vector<int> expected = angry ? std::vector<int>{3, 6} : std::vector<int>{1, 2};
        EXPECT_EQ(frameIndexes(blitsOf(drawn.frame(0), "gfx/chicken-red")), std::vector<int>{expected[0]});
        EXPECT_EQ(frameIndexes(blitsOf(drawn.frame(1), "gfx/chicken-red")), std::vector<int>{expected[1]});
    }
}

TEST_F(ChickenTest, AnUmbrellaChickenFallsAndHatchesAChickenOnlyOnScreen)
{
    const struct Case {
        const char* name;
        double y;
        // The action under test, a hit or some frames. Those that run frames capture the fixture,
        // because run() is one of its members.
        std::function<void(UmbrellaChicken&)> act;
        bool gone;  // dead, or already deleted by its list
        int score;
        int coins;
        bool hatched;
    } cases[] = {
        {"shot on screen", 200.0, [](UmbrellaChicken& u) { u.hit(100, 0); }, true, 1000, 1, true},
        {"shot off screen", -100.0, [](UmbrellaChicken& u) { u.hit(100, 0); }, true, 1000, 0, false},
        {"at y 520 it falls one more frame", 520.0, [this](UmbrellaChicken&) { run(1); }, false, 0, 0, false},
        {"past y 520 it is gone without a score", 520.0, [this](UmbrellaChicken&) { run(2); }, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        auto* umbrella = addEnemy(new UmbrellaChicken(320, c.y));
        umbrella->eggChance = 300;
        c.act(*umbrella);
        // Looks the umbrella up again instead of using the old pointer, which the list may have
        // deleted in the frames just run. The check below reads bDead only if the list still holds
        // one.
        const std::vector<UmbrellaChicken*> left = itemsOf<UmbrellaChicken>(game().enemies->children);
        EXPECT_EQ(left.empty() || left[0]->bDead, c.gone);
        EXPECT_EQ(player(0).score.get(), c.score);
        // Off the screen the 1000 points are still paid, but neither the coin nor the chicken
        // appears.
        EXPECT_EQ(countOf<BonusCoin>(game().bonuses->children), c.coins);
        const std::vector<Chicken*> chickens = itemsOf<Chicken>(game().enemies->children);
        ASSERT_EQ(chickens.size(), c.hatched ? 1u : 0u);
        if (c.hatched) {
            // A cyan chicken just below the umbrella, laying eggs half as often.
            EXPECT_EQ(chickens[0]->colour, 4);
            EXPECT_EQ(chickens[0]->Sprite::x, 320.0);
            EXPECT_EQ(chickens[0]->Sprite::y, 190.0 + 12.0);
            EXPECT_EQ(chickens[0]->eggChance, 150);
        }
    }
}

TEST_F(ChickenTest, AnUmbrellaChickenDescendsTwoPixelsAFrameAtPluto)
{
    newGameIn(0);
    auto* umbrella = addEnemy(new UmbrellaChicken(320, 100));
    run(10);
    // Ten frames of 2 pixels take the path from 100 to 120. The sprite is placed about 2 pixels
    // above it here, so the two positions must not be mixed up.
    EXPECT_EQ(umbrella->Path::y, 120.0);
    EXPECT_NEAR(umbrella->Sprite::y, 118.0, 0.01);
}

TEST_F(ChickenTest, ASergeantRoamsShiversTwoSecondsAndFiresDownLeftAndRight)
{
    newGameIn(0);
    auto* sarge = addEnemy(new SargeChicken(320, -60));
    // It flies in to y 100, then roams.
    EXPECT_EQ(sarge->state, SargeChicken::entering);
    // The result is not needed: if the limit of 200 frames were reached, the state check on the
    // next line would fail.
    framesUntil([&] { return sarge->state != SargeChicken::entering; }, 200);
    EXPECT_EQ(sarge->state, SargeChicken::roaming);
    EXPECT_EQ(sarge->Path::x, 320.0);
    EXPECT_EQ(sarge->Path::y, 100.0);
    EXPECT_LT(framesUntil([&] { return sarge->state == SargeChicken::shivering; }, 300), 300);
    std::vector<std::string> sounds;
    int frames = 0;
    // Ends with the first shot or after 100 frames. As sounds is overwritten in every round, it
    // holds only the events of the frame that fired.
    while (game().enemyProjectiles->children.pHead == nullptr && frames < 100) {
        sounds = run(1);
        ++frames;
    }
    // 2.0 s of 0.04 s frames, give or take the rounding of the sum.
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(hasEvent(sounds, "play sfx/laserLow.wav"));
    // The volley also ends the shivering, and the sergeant goes back to roaming in the same frame.
    EXPECT_EQ(sarge->state, SargeChicken::roaming);
    const std::vector<EnemyShot*> shots = itemsOf<EnemyShot>(game().enemyProjectiles->children);
    ASSERT_EQ(shots.size(), 3u);
    // Straight down, down-left, down-right, at s / 2 + 5 pixels a frame.
    const double expected[3][2] = {{0.0, 5.0}, {-5.0 / std::sqrt(2.0), 5.0 / std::sqrt(2.0)},
                                   {5.0 / std::sqrt(2.0), 5.0 / std::sqrt(2.0)}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i]->vx, expected[i][0], 1e-9);
        EXPECT_NEAR(shots[i]->vy, expected[i][1], 1e-9);
    }
}

TEST_F(ChickenTest, AnAttackChickenIsDrawnInTheFrameOfItsHeadingAndWings)
{
    newGameIn(0);
    auto* chicken = addEnemy(new AttackChicken(200, 200, 0.0));
    chicken->setPosition(200, 200);
    // A level move to the right, so the heading changes from the starting one as soon as the path
    // advances.
    chicken->addMove(400, 200, 0.0, 0.0, 0.0, 0.0, 0);
    chicken->wings.value = 0;
    chicken->wings.step = 1;
    DrawRecorder drawn;
    run(2);
    // Heading down (16 of 32) until the path has moved, then right (8 of 32); 8 wing
    // frames a heading.
    EXPECT_EQ(frameIndexes(blitsOf(drawn.frame(0), "gfx/chicken-attack")), std::vector<int>{16 * 8 + 1});
    // The picture number is heading * 8 + wing frame: 16 * 8 + 1 = 129 in the first frame, then 8
    // * 8 + 2 = 66.
    EXPECT_EQ(frameIndexes(blitsOf(drawn.frame(1), "gfx/chicken-attack")), std::vector<int>{8 * 8 + 2});
}

TEST_F(ChickenTest, AnAttackChickenFliesAtAShipWaitsWithoutOneAndLeavesOffScreen)
{
    const struct Case {
        const char* name;
        double x, y;
        // Being off screen is not enough while the path goes on: the chicken must be leaving and
        // its last step must also lead away. At x -50 with a step of 3 to the right it is coming
        // back and lives.
        bool leaving;
        double vx, vy;  // the path's last step
        bool playing;
        bool pathDone;  // its queue runs out in this frame
        bool dead;
        bool flying;    // a move at a ship queued
    } cases[] = {
        {"leaving below the screen and moving down", 320, 530, true, 0, 3, true, false, true, false},
        {"leaving left of the screen, moving back in", -50, 200, true, 3, 0, true, false, false, false},
        {"not leaving below the screen", 320, 530, false, 0, 3, true, false, false, false},
        {"done on screen with a ship in play", 320, 200, false, 0, 0, true, true, false, true},
        {"done on screen with nobody in play", 320, 200, false, 0, 0, false, true, false, false},
        {"done off screen", 320, -80, false, 0, 0, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        if (c.playing) play(0);
        auto* chicken = addEnemy(new AttackChicken(c.x, c.y, 0.0));
        chicken->setPosition(c.x, c.y);
        chicken->leaving = c.leaving;
        // The last step is written by hand, because no frame has run that could have given the
        // chicken a velocity.
        chicken->velocity[0] = c.vx;
        chicken->velocity[1] = c.vy;
        // The end of the path is called directly instead of flying a whole path to reach it; such
        // a case does not go through update().
        if (c.pathDone) chicken->onPathDone();
        if (!c.pathDone) chicken->update();
        EXPECT_EQ(chicken->bDead, c.dead);
        EXPECT_EQ(player(0).score.get(), 0);
        // A dead chicken can still be read here. It is only marked, as no frame has been run in
        // which the list could delete it.
        PathSegment* move = chicken->firstSegment();
        ASSERT_EQ(move != nullptr, c.flying);
        if (c.flying) {
            // Somewhere within 25 pixels of the ship.
            EXPECT_GE(move->end[0], ship(0).x - 25);
            EXPECT_LT(move->end[0], ship(0).x + 25);
            EXPECT_GE(move->end[1], ship(0).y - 25);
            EXPECT_LT(move->end[1], ship(0).y + 25);
        }
    }
}

TEST_F(ChickenTest, AChickenOnScreenLaysAnEggWhereItIsWithASoundPannedThere)
{
    const struct Case {
        const char* name;
        double x, y;
        bool lays;
        int pan;  // hundredths of a decibel
    } cases[] = {
        {"left of the middle", 100, 200, true, -1718},
        {"right of the middle", 600, 200, true, 2187},
        {"above the screen", 320, -60, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(3);
        // The wait of 100 s holds the chicken still, so the egg's place can be compared exactly
        // with the case's x and y.
        auto* chicken = addEnemy(new Chicken(c.x, c.y, 0, 100.0));
        // With 1 a chicken on screen lays in the first frame, so a single frame is enough and no
        // seed has to be chosen.
        chicken->eggChance = 1;
        // Centres the sound first, so that the pan left by the case before cannot pass for this
        // one's.
        global->sndFx110->setPan(0.0);
        const std::vector<std::string> sounds = run(1);
        EXPECT_EQ(hasEvent(sounds, "play sfx/fx110.wav"), c.lays);
        const std::vector<Egg*> laid = eggs();
        ASSERT_EQ(laid.size(), c.lays ? 1u : 0u);
        if (!c.lays) continue;
        int32_t pan = 0;
        global->sndFx110->dxSoundBuffer->getPan(&pan);
        // The pan is (x - 320) / 320 * 2500 with the fraction cut off: x 100 gives -1718.75 and so
        // -1718, x 600 gives 2187.5 and so 2187.
        EXPECT_EQ(pan, c.pan);
        // Straight down at 2 to s + 5 pixels a frame, laid where the chicken was.
        EXPECT_NEAR(laid[0]->vx, 0.0, 1e-9);
        EXPECT_GE(laid[0]->vy, 2.0);
        // The upper end is s + 5 = 8 for the system 3 used here and has to change with it.
        EXPECT_LE(laid[0]->vy, 8.0);
        EXPECT_EQ(laid[0]->x, c.x);
        EXPECT_EQ(laid[0]->y, c.y);
    }
}

}  // namespace
