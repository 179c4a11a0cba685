/*
 * Tests the player's shots from construction to impact: damage and image, flight, choice of
 * target, bursts, sounds and drawing. Some tests put a shot into the game's list and let whole
 * frames move it; others build one locally and call update() themselves, so that only the shot's
 * own step runs. Where a result depends on random draws, the generator is seeded twice with the
 * same value, once for the shot and once for the expected result, so both sides must draw in the
 * same order.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/play/ContextGame.h"
#include "game/player/Missile.h"
#include "game/player/PlayerData.h"
#include "game/player/ShotCrystal.h"
#include "game/player/ShotLaser.h"
#include "game/player/ShotZigzag.h"
#include "platform/Random.h"
#include "tests/support/Bursts.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;
// Headings are radians on a screen whose y grows downward, so minus a quarter turn points up: its
// cosine is 0 and its sine is -1.
constexpr double UP = -PI / 2;

class PlayerShotTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        game().waveStartTime = -100.0;  // no early bird for the kills
    }
    template <class Shot>
    Shot* launch(Shot* shot)
    {
        // The list takes the shot over from here. The pointer handed back may be dereferenced only
        // while inFlight() still finds it.
        game().playerShots->children.append(shot);
        return shot;
    }
    bool inFlight(const PlayerShot* shot)
    {
        for (ListItem* item = game().playerShots->children.pHead; item != nullptr; item = item->pNext) {
            // Only addresses are compared and shot is not dereferenced, so a test may ask this
            // after the shot has been removed and deleted.
            if (item == shot) return true;
        }
        return false;
    }
    bool hasExplosion()
    {
        for (ListItem* item = game().effects->children.pHead; item != nullptr; item = item->pNext) {
            // The cast picks explosions out by type, so an effect of another kind does not count
            // as one.
            if (dynamic_cast<Explosion*>(item) != nullptr) return true;
        }
        return false;
    }
    // A missile updated on its own until it detonates; its updates (at most `limit`).
    int flyToDetonation(Missile& missile, int limit)
    {
        int updates = 0;
        // The limit ends the loop for a missile that fails to detonate. Callers have to check
        // bDead afterwards, because a count equal to the limit can mean either a cut-off or a
        // detonation on the last update.
        while (!missile.bDead && updates < limit) {
            missile.update();
            ++updates;
        }
        return updates;
    }
};

TEST_F(PlayerShotTest, DamageAndImageByKindNominalDamageAndDifficulty)
{
    using Make = std::function<PlayerShot*(double, double, int)>;
    const Make crystal = [](double x, double y, int d) { return new ShotCrystal(0, x, y, UP, d); };
    const Make zigzag = [](double x, double y, int d) { return new ShotZigzag(0, x, y, UP, d); };
    const Make laser = [](double x, double y, int d) { return new ShotLaser(0, x, y, UP, d); };
    // The image goes with the nominal damage, not with the damage done. A laser of 400 at
    // difficulty 1 does 400 * 4/5 / 2 = 160, the same as one of 200 at difficulty 0, yet shows
    // surface 2 instead of 1. Fractions are dropped: a zigzag of 50 gives 62.5, kept as 62, and 31
    // at difficulty 1.
    const struct Case {
        const char* kind;
        const Make& make;
        int nominal;
        int difficulty;
        int damage;
        Surface* image;
    } cases[] = {
        {"crystal", crystal, 100, 0, 100, global->imgCrystal2->getSurf(0)},
        {"crystal", crystal, 100, 1, 50, global->imgCrystal2->getSurf(0)},
        {"crystal", crystal, 200, 0, 200, global->imgCrystalDouble->getSurf(0)},
        {"laser", laser, 100, 0, 80, global->imgLaser->getSurf(0)},
        {"laser", laser, 100, 1, 40, global->imgLaser->getSurf(0)},
        {"laser", laser, 200, 0, 160, global->imgLaser->getSurf(1)},
        {"laser", laser, 400, 1, 160, global->imgLaser->getSurf(2)},
        {"zigzag", zigzag, 50, 0, 62, global->imgZigzagSmall},
        {"zigzag", zigzag, 50, 1, 31, global->imgZigzagSmall},
        {"zigzag", zigzag, 100, 1, 62, global->imgZigzagSmall},
        {"zigzag", zigzag, 250, 0, 312, global->imgZigzag},
        {"zigzag", zigzag, 250, 1, 156, global->imgZigzag},
        {"zigzag", zigzag, 400, 0, 500, global->imgZigzagBig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.nominal << " difficulty " << c.difficulty);
        // This has to precede the construction: the damage is checked with no update in between,
        // so the constructor is where the difficulty takes effect.
        player(0).difficulty.set(c.difficulty);
        // The shot does not enter the game's list, so the unique_ptr is its owner.
        std::unique_ptr<PlayerShot> shot(c.make(120, 340, c.nominal));
        EXPECT_EQ(shot->damage, c.damage);
        EXPECT_EQ(shot->pFrame, c.image);
        EXPECT_EQ(shot->x, 120.0);
        EXPECT_EQ(shot->y, 340.0);
    }
}

// The shots' flashes and bursts, each held against one made here from the same draws, in
// the list it belongs to: the laser's muzzle flash among the sparkles, the hits' small
// explosions among the effects at high detail only, the missile's trail and detonation at
// any detail.
TEST_F(PlayerShotTest, EachShotsFlashesAndBurstsGoIntoTheirListsAtTheirDetail)
{
    // A member the case leaves empty is a check too: it says that nothing may have gone into that
    // list.
    struct Expected {
        Bursts sparkles;
        Bursts trails;
        Bursts effects;
    };
    // The act runs the shot's code and expect repeats its bursts by hand. They are separate
    // functions so that the generator can be seeded again between them.
    const struct Case {
        const char* name;
        int detail;
        std::function<void()> act;
        std::function<void(Expected&)> expect;
    } cases[] = {
        {"a laser beam's muzzle flash", 1, [] { ShotLaser beam(0, 200, 300, UP, 100); },
         [](Expected& e) { e.sparkles.explosion(200, 300, 4, 2.5, -PI / 2, PI); }},
        {"no muzzle flash at low detail", 0, [] { ShotLaser beam(0, 200, 300, UP, 100); }, [](Expected&) {}},
        {"a crystal's hit, where the shot has just moved to", 1,
         [this] {
             // With 1000 hit points the enemy survives the hit of 100, so the shot's own explosion
             // is the only burst to expect.
             addEnemy(200, 299, 16)->hitPoints = 1000;
             ShotCrystal(0, 200, 300, UP, 100).update();
         },
         [](Expected& e) { e.effects.explosion(200, 299, 6, 2.0, 0.0, 2 * PI); }},
        {"no hit explosion at low detail", 0,
         [this] {
             addEnemy(200, 299, 16)->hitPoints = 1000;
             ShotCrystal(0, 200, 300, UP, 100).update();
         },
         [](Expected&) {}},
        {"a laser's strike, at the target's height", 1,
         [this] {
             addEnemy(200, 100, 16)->hitPoints = 1000;
             auto beam = std::make_unique<ShotLaser>(0, 200, 300, UP, 100);
             // The constructor has already made the muzzle flash and used random numbers for it.
             // Dropping the flash and seeding again leaves just the work of update() to compare,
             // which is why this case expects no sparkles.
             game().sparkles->children.deleteAll();
             platform::srand(99);
             beam->update();
         },
         [](Expected& e) {
             // The beam uses up this number before its explosion even when it has a target.
             // Without the same draw here, every number the expected explosion takes would be one
             // place off.
             platform::rand();  // the top of a beam that would strike nothing
             e.effects.explosion(200, 100, 6, 2.0, 0.0, 2 * PI);
         }},
        {"a missile's trail and detonation, at low detail too", 0,
         [] {
             // A quarter pixel on in its first update, and there.
             Missile missile(0, 315, 200);
             missile.update();
         },
         [](Expected& e) {
             // The smoke starts ten pixels behind the missile, at x 305.25, and heads backward at
             // angle PI. The detonation is centred on the missile itself, not on (320, 200).
             e.trails.smoke(315.25 - 10, 200 + 10 * std::sin(PI), 15, 2.0, PI, PI);
             e.effects.explosion(315.25, 200, 200, 5.0, 0.0, 2 * PI);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps one case's bursts out of the next one's lists. It also
        // means that the waveStartTime from SetUp() has to be set again.
        newGame();
        game().waveStartTime = -100.0;
        // The detail must be in place before the act, since a laser decides about its muzzle flash
        // while it is being constructed.
        global->saveData.detail = c.detail;
        platform::srand(99);
        c.act();
        platform::srand(99);
        Expected expected;
        c.expect(expected);
        EXPECT_TRUE(sameBursts(game().sparkles->children, expected.sparkles)) << "sparkles";
        EXPECT_TRUE(sameBursts(game().trails->children, expected.trails)) << "trails";
        EXPECT_TRUE(sameBursts(game().effects->children, expected.effects)) << "effects";
    }
    // The setting lives in the global save data and the last case leaves it at 0, so it is put
    // back to high detail here.
    global->saveData.detail = 1;
}

TEST_F(PlayerShotTest, CrystalsSpeedUpZigzagsKeepTheirSpeedAndEachHitsTheFirstEnemyItTouches)
{
    auto* crystal = launch(new ShotCrystal(0, 100, 300, UP, 100));
    // The tilt of 0.1 makes the zigzag move on both axes, so x and y are each put to the test.
    // Starting 300 pixels to the side keeps it clear of the enemies placed in the crystal's way.
    auto* zigzag = launch(new ShotZigzag(0, 400, 300, UP + 0.1, 100));
    std::vector<double> crystalY;
    for (int i = 0; i < 3; ++i) {
        run(1);
        crystalY.push_back(crystal->y);
    }
    // The crystal's step grows by one pixel a frame: 1, 2 and 3 pixels take it from 300 to 299,
    // 297 and 294. The zigzag covers 14 pixels along its heading every frame.
    EXPECT_NEAR(crystalY[0], 299, 1e-9);
    EXPECT_NEAR(crystalY[1], 297, 1e-9);
    EXPECT_NEAR(crystalY[2], 294, 1e-9);
    EXPECT_NEAR(zigzag->x, 400 + 3 * 14 * std::cos(UP + 0.1), 1e-9);
    EXPECT_NEAR(zigzag->y, 300 + 3 * 14 * std::sin(UP + 0.1), 1e-9);

    // Two enemies in its way: the first in the list takes the hit, the shot is spent.
    Enemy* first = addEnemy(100, 288, 16);  // the shot's next step takes it to 290
    // Both enemies stand on the same spot, so nothing but their order in the list can decide which
    // one is hit.
    Enemy* second = addEnemy(100, 288, 16);
    first->hitPoints = second->hitPoints = 1000;
    run(1);
    EXPECT_EQ(first->hitPoints, 900);
    EXPECT_EQ(second->hitPoints, 1000);
    EXPECT_FALSE(inFlight(crystal));
    EXPECT_TRUE(hasExplosion()) << "a small explosion at high detail";

    // Off the top of the screen a shot is gone, hitting nothing.
    Enemy* above = addEnemy(zigzag->x, -40, 16);
    // The zigzag is near y 244 by now and climbs almost 14 pixels a frame, so it needs about 18
    // frames to the top. The 60 is a bound against an endless wait, not the expected time.
    framesUntil([&] { return !inFlight(zigzag); }, 60);
    EXPECT_FALSE(inFlight(zigzag));
    EXPECT_EQ(above->hitPoints, 100);
}

TEST_F(PlayerShotTest, TheLaserStrikesTheLowestEnemyAboveItWhoseCircleSpansItsX)
{
    // Enemies of 16 pixels (a radius of 8) at (x, y); the beam stands at (200, 300).
    struct Enemyat {
        double x;
        double y;
    };
    // The reach is inclusive: an enemy at x 208 is exactly its radius of 8 away and is hit, while
    // the one at 209 is passed over although it stands lower. At equal heights a later enemy does
    // not replace the one already found.
    const struct Case {
        const char* name;
        std::vector<Enemyat> enemies;
        int hit;  // index, or -1
    } cases[] = {
        {"the lower of two", {{200, 100}, {204, 200}}, 1},
        {"below the beam's y, never", {{200, 100}, {200, 310}}, 0},
        {"at the beam's y, never", {{200, 300}}, -1},
        {"above the top of the screen, never", {{200, -1}}, -1},
        {"the circle's edge spans the beam", {{208, 100}, {209, 200}}, 0},
        {"of two at one height, the earlier", {{195, 150}, {205, 150}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        game().waveStartTime = -100.0;
        std::vector<Enemy*> enemies;
        for (const Enemyat& e : c.enemies) {
            enemies.push_back(addEnemy(e.x, e.y, 16));
            enemies.back()->hitPoints = 1000;
        }
        launch(new ShotLaser(0, 200, 300, UP, 100));
        // The recorder has to exist before the frame runs, because the beam is drawn in that frame
        // and is gone after it.
        DrawRecorder drawn;
        run(1);
        EXPECT_EQ(game().playerShots->children.pHead, nullptr) << "a beam lives one frame";
        for (size_t i = 0; i < enemies.size(); ++i) {
            // The laser does four fifths of its nominal 100. Checking each enemy also shows that
            // the beam damages its target alone and does not go on to those behind it.
            EXPECT_EQ(enemies[i]->hitPoints, int(i) == c.hit ? 1000 - 80 : 1000) << i;
        }
        if (c.hit >= 0) {
            // From the target down to the beam's own y, one frame height a piece.
            const std::vector<Blit> beam = blitsOf(drawn.last(), "gfx/laser");
            ASSERT_FALSE(beam.empty());
            EXPECT_EQ(beam.front().at(), (Point{200, int(c.enemies[c.hit].y)}));
            EXPECT_EQ(beam.back().y + beam.back().source.bottom, 300);
        }
    }
}

TEST_F(PlayerShotTest, ABeamThatStrikesNothingIsDrawnFromARandomHeightDownToItsY)
{
    for (unsigned seed : {1u, 2u, 77u}) {
        SCOPED_TRACE(seed);
        addEnemy(260, 100, 16);  // not in line
        // The beam is built before the seeding below, so that the random numbers of its muzzle
        // flash do not shift the one that sets its top.
        ShotLaser beam(0, 200, 301, UP, 100);
        platform::srand(seed);
        // The remainder runs from 0 to 95, which puts the top between -16 and -111, above the
        // screen in each case. The second seeding lets the beam draw this same number.
        const int top = -16 - platform::rand() % 96;
        platform::srand(seed);
        DrawRecorder drawn;
        beam.update();
        EXPECT_TRUE(beam.bDead);
        // update() is called outside a frame here, so its draws are read as pending instead of
        // from the last finished frame.
        const std::vector<Blit> pieces = blitsOf(drawn.pending(), "gfx/laser");
        const int height = global->imgLaser->getSurf(0)->height;
        // The division counts the whole pieces and the 1 adds the cut one. If a piece were 20 high
        // and the top -16, 317 / 20 + 1 would give 16 pieces, the last covering the 17 rows from
        // 284 to 301.
        ASSERT_EQ(int(pieces.size()), (301 - top) / height + 1);
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].at(), (Point{200, top + int(i) * height}));
        }
        // The last piece is cut so that the beam ends at y 301.
        EXPECT_EQ(pieces.back().y + pieces.back().source.bottom, 301);
        EXPECT_GE(top, -111);
        EXPECT_LE(top, -16);
    }
}

TEST_F(PlayerShotTest, AMissileWithNoEnemyStillDetonatesAtTheMiddle)
{
    for (int i = 0; i < 3; ++i) {
        auto* egg = new EnemyProjectile();
        egg->pFrame = square(8, RED);
        // None of the three lies on the missile's way from (500, 400) to (320, 200), so finding
        // the list empty later points to the detonation, not to contact.
        egg->x = 100 + 50 * i;
        egg->y = 100;
        game().enemyProjectiles->children.append(egg);
    }
    auto* missile = launch(new Missile(0, 500, 400));
    std::vector<std::string> sounds;
    int frames = 0;
    while (inFlight(missile) && frames < 100) {
        // Each frame's sounds replace the previous ones, so after the loop this holds just those
        // of the frame in which the missile left the list.
        sounds = run(1);
        ++frames;
    }
    ASSERT_LT(frames, 100);
    EXPECT_TRUE(hasEvent(sounds, "play sfx/fx113.wav")) << "in the frame of the detonation";
    EXPECT_EQ(game().enemyProjectiles->children.pHead, nullptr);
    EXPECT_EQ(game().background->shake[1], 15);
    EXPECT_TRUE(hasExplosion());
    EXPECT_NE(game().trails->children.pHead, nullptr) << "its smoke trail";
    // The next frame the shake has begun to decay and nothing more happens.
    const auto after = run(1);
    EXPECT_NE(game().background->shake[1], 15);
    EXPECT_FALSE(hasEvent(after, "play sfx/fx113.wav"));
}

TEST_F(PlayerShotTest, AMissileStrikesEveryEnemyWithTwentyFiveHundredButNotTheInvulnerable)
{
    // An enemy with exactly 2500 dies, so reaching zero is enough. Its -1 is a filler: the hit
    // points of a dead enemy are not compared.
    const struct Case {
        bool invulnerable;
        int hitPoints;
        int left;
        bool dead;
    } cases[] = {{false, 2600, 100, false}, {false, 2500, -1, true}, {true, 2600, 2600, false}};
    std::vector<Enemy*> enemies;
    for (const Case& c : cases) {
        Enemy* enemy = addEnemy(60 + 200 * enemies.size(), 60, 16);
        enemy->invulnerable = c.invulnerable;
        enemy->hitPoints = c.hitPoints;
        enemies.push_back(enemy);
    }
    Missile missile(1, 20, 400);
    // Only the missile is updated, with no whole frames, because the loop below still reads the
    // killed enemy through its pointer.
    const auto sounds = soundsOf([&] { flyToDetonation(missile, 100); });
    ASSERT_TRUE(missile.bDead);
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(enemies[i]->bDead, cases[i].dead);
        if (!cases[i].dead) {
            EXPECT_EQ(enemies[i]->hitPoints, cases[i].left);
        }
    }
    EXPECT_EQ(player(1).score.get(), 1000) << "the kill is the missile's player's";
    EXPECT_TRUE(hasEvent(sounds, "play sfx/fx113.wav"));
}

TEST_F(PlayerShotTest, AMissileFromAnyLaunchPointDetonatesOnce)
{
    // The corners of the ship's box, with and without its recoil, the bottom of its way in
    // after a respawn, and points from which the growing steps pass over the ten-pixel
    // test around (320, 200).
    const struct Point2 {
        double x;
        double y;
    } launches[] = {
        {20, 80},    {620, 80},  {20, 400},      {620, 400},  {20, 410},     {620, 410},     {20, 500},
        {620, 500},  {320, 500}, {619.7, 474.05}, {620, 473.8}, {23, 477},     {42, 496},      {597, 497},
        {320, 201},
    };
    for (const Point2& at : launches) {
        SCOPED_TRACE(testing::Message() << "(" << at.x << ", " << at.y << ")");
        Enemy* target = addEnemy(600, 40, 16);
        // 10000 leaves room for a second strike to show: one leaves 7500, two would leave 5000.
        target->hitPoints = 10000;
        Missile missile(0, at.x, at.y);
        const int updates = flyToDetonation(missile, 200);
        ASSERT_TRUE(missile.bDead);
        // The 200 above merely stops a missile that misses its point; this is the actual bound on
        // the length of a flight.
        EXPECT_LT(updates, 80);
        // At the point, or within the last step past it.
        EXPECT_LT(std::hypot(missile.x - 320, missile.y - 200), missile.speed + 10);
        EXPECT_EQ(target->hitPoints, 7500) << "struck once";
        // The next launch must face one fresh target. This also ends the life of target, which may
        // not be read from here on.
        game().enemies->children.deleteAll();
        game().trails->children.deleteAll();
        game().effects->children.deleteAll();
    }
}

}  // namespace
