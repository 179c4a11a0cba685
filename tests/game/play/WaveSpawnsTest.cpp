/*
 * Checks what ContextGame::spawnEnemies puts on the screen for a given wave: the kind and count of
 * the enemies, where they start, the path segments queued for them, and how many random draws it
 * all takes. The helper spawn sets wave, stage and system, seeds the generator and returns the
 * enemies in the order made. Since the generator is seeded, a test can repeat the same draws
 * itself and work out the exact positions, speeds and delays to expect. The generator is one
 * shared state, so a test must finish a replay before it spawns again or measures a constructor's
 * draws, as both start the sequence over.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "game/enemies/AngryChicken.h"
#include "game/enemies/Asteroid.h"
#include "game/enemies/AttackChicken.h"
#include "game/enemies/BigEgg.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenBoss.h"
#include "game/enemies/FlyingSaucer.h"
#include "game/enemies/FormationChicken.h"
#include "game/enemies/MotherEgg.h"
#include "game/enemies/PathSegment.h"
#include "game/enemies/SargeChicken.h"
#include "game/enemies/UmbrellaChicken.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusKind.h"
#include "platform/Random.h"
#include "tests/support/ListItems.h"
#include "tests/support/Seeds.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <typeindex>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;
// The default seed of spawn and the seed of Replay and drawsOf. They must agree, or the values a
// test replays would not be those the wave was built from.
constexpr unsigned SEED = 2024;

// The generator replayed from SEED, to say which draw gives which value of a pattern.
struct Replay {
    // Seeds the global generator, so making a Replay ends any other in progress. The draws must
    // then be repeated in the order the spawning code takes them.
    Replay() { platform::srand(SEED); }
    static int r(int n) { return platform::rand() % n; }
    static double u() { return platform::randFraction(); }
    // Draws taken elsewhere, such as an enemy's own constructor.
    static void skip(int n)
    {
        // The values are thrown away; only the place in the sequence matters. One draw too few or
        // too many here would shift each value read afterwards.
        for (int i = 0; i < n; ++i) {
            platform::rand();
        }
    }
};

class WaveSpawnsTest : public WorldFixture {
protected:
    // The enemies of a wave spawned from a seed, in the order made.
    std::vector<Enemy*> spawn(int wave, unsigned seed = SEED)
    {
        ContextGame& g = game();
        // Clears out the last wave, so that the returned vector holds the new enemies alone.
        // Pointers kept from an earlier spawn must not be used after this.
        g.enemies->children.deleteAll();
        g.wave = wave;
        // Waves count from 1, stages and systems from 0: wave 57 is stage 6 of system 5, and wave
        // 110 is stage 9 of system 10.
        g.stage = (wave - 1) % 10;
        g.system = (wave - 1) / 10;
        // Seeded last, just before spawning, so that the first draw after the seed belongs to the
        // wave itself.
        platform::srand(seed);
        g.spawnEnemies();
        return itemsOf<Enemy>(g.enemies->children);
    }

    // The path still queued for an enemy, in list order. The tests below rely on a wait, where
    // there is one, standing first.
    static std::vector<PathSegment*> queue(const Enemy* enemy) { return itemsOf<PathSegment>(enemy->segments.children); }

    // The draws a call takes.
    static int drawsOf(const std::function<void()>& call)
    {
        // Starts the sequence over, so a test has to call this before it makes its Replay, not
        // while it is reading from one. A call that makes and deletes an enemy counts the draws of
        // its destructor too.
        platform::srand(SEED);
        call();
        return drawsSinceSeed(SEED);
    }
};

// What a wave holds: one kind, how many, and the draws the pattern takes besides those of
// the enemies' own constructors.
struct Expected {
    // A type_index rather than a type_info, since it can be copied and can be the key of the map
    // of constructor draws.
    std::type_index kind;
    int count;
    int patternDraws;
};

// The whole plan of the 110 waves, written out apart from the game's own code. For stages 4 to 6
// the system modulo 5 chooses the pattern; the other stages have rules of their own.
Expected expectedWave(int wave)
{
    const int s = (wave - 1) / 10;
    const int stage = (wave - 1) % 10;
    const std::type_index asteroid = typeid(Asteroid);
    const std::type_index attack = typeid(AttackChicken);
    // Must come before the switch on the stage: in system 5 all ten stages are asteroids, the boss
    // and saucer stages included. That is 121 draws for the pattern.
    if (s == 5) {
        return {asteroid, 40, 1 + 40 * 3};  // the direction, then level, y and x each
    }
    switch (stage) {
    case 0:
        return {typeid(Chicken), s + 1, 0};
    case 1:
    case 2:
        return {typeid(FormationChicken), 40, 0};
    case 3:
        // Systems 0, 3, 6 and 9 get 20 asteroids, systems 1, 4, 7 and 10 get 30, and systems 2 and
        // 8 get 24. System 5 would fall in the last group but has returned already.
        switch (s % 3) {
        case 0:
            return {asteroid, 20, 2 * 20};
        case 1:
            return {asteroid, 30, 2 * 30};
        default:
            // Eight groups of three asteroids with three draws each, 72 in all.
            return {asteroid, 24, 8 * 3 * 3};
        }
    case 7:
        return {asteroid, 1, 2};
    case 8:
        return {typeid(FlyingSaucer), 1, 1};
    case 9:
        if (s == 3 || s == 6 || s == 10) {
            return {typeid(MotherEgg), 1, 0};
        }
        // The odd systems left are 1, 7 and 9. Their thirds are 0, 2 and 3, and the max lifts the
        // first to one boss.
        if (s % 2 == 1) {
            return {typeid(ChickenBoss), std::max(1, s / 3), 0};
        }
        // The even systems left are 0, 2, 4 and 8, giving 1, 2, 3 and 4 sergeants. The one taken
        // off after system 6 keeps system 8 at 4 rather than 5.
        return {typeid(SargeChicken), s / 2 + 1 - (s > 6 ? 1 : 0), 0};
    default:
        break;
    }
    // Reached by stages 4, 5 and 6 alone, which is why the tables below are indexed by stage - 4.
    switch (s % 5) {
    case 0: {
        const int counts[] = {21, 16, 24};
        return {typeid(UmbrellaChicken), counts[stage - 4], stage == 5 ? 2 * 16 : 0};
    }
    case 1: {
        // Six groups in system 1 and seven in system 6. The last of these stages has five to a
        // group, so wave 67 holds 35 chickens for only 7 pattern draws.
        const int groups = s / 4 + 6;  // one draw each, for its column
        const int perGroup[] = {1, 3, 5};
        return {attack, groups * perGroup[stage - 4], groups};
    }
    case 2:
        // Systems 2 and 7 share this case, and the test on s tells them apart: system 7 has angry
        // chickens, while system 2 has big eggs around a wave of ten attack chickens.
        if (s > 5) {
            const int counts[] = {16, 15, 16};
            return {typeid(AngryChicken), counts[stage - 4], 3 * counts[stage - 4]};
        }
        if (stage == 5) {
            return {attack, 10, 0};
        }
        return {typeid(BigEgg), stage == 4 ? 16 : 20, 3 * (stage == 4 ? 16 : 20)};
    case 3:
        return {attack, 16, 2 + 16 * 3};
    default:
        // Systems 4 and 9. The middle stage is a fixed pattern without draws; the twelve of the
        // other two stages take four draws each, 48 in all.
        return stage == 5 ? Expected{attack, 16, 0} : Expected{attack, 12, 12 * 4};
    }
}

TEST_F(WaveSpawnsTest, EveryWaveHoldsItsKindAndCountAndTakesItsDraws)
{
    // The draws of each kind's own constructor, in a middling system.
    game().system = 4;
    // Measured once and then used for waves of all systems, so the test also holds a kind's
    // constructor to the same number of draws in each system it appears in.
    std::map<std::type_index, int> ownDraws = {
        {typeid(Chicken), drawsOf([] { delete new Chicken(0, 0, 0, 0.0); })},
        {typeid(AngryChicken), drawsOf([] { delete new AngryChicken(0, 0, 0, 0.0); })},
        {typeid(FormationChicken), drawsOf([] { delete new FormationChicken(0, 0, 0, 0.0); })},
        {typeid(AttackChicken), drawsOf([] { delete new AttackChicken(0, 0, 0.0); })},
        {typeid(UmbrellaChicken), drawsOf([] { delete new UmbrellaChicken(0, 0); })},
        {typeid(SargeChicken), drawsOf([] { delete new SargeChicken(0, 0); })},
        {typeid(BigEgg), drawsOf([] { delete new BigEgg(0, 0, 3); })},
        {typeid(ChickenBoss), drawsOf([] { delete new ChickenBoss(0); })},
        {typeid(MotherEgg), drawsOf([] { delete new MotherEgg(); })},
        {typeid(FlyingSaucer), drawsOf([] { delete new FlyingSaucer(0, 0); })},
        {typeid(Asteroid), drawsOf([] { delete new Asteroid(0, 0, 0, 4, 0.0, 1.0, 1.0); })},
    };
    for (int wave = 1; wave <= 110; ++wave) {
        SCOPED_TRACE(testing::Message() << "wave " << wave);
        const Expected expected = expectedWave(wave);
        const std::vector<Enemy*> enemies = spawn(wave);
        // Read straight after the spawn, before anything else can draw.
        const int draws = drawsSinceSeed(SEED);
        ASSERT_EQ(static_cast<int>(enemies.size()), expected.count);
        for (const Enemy* enemy : enemies) {
            // The typeid of the object pointed to is its exact type, so an enemy of a derived
            // class would not pass for its base.
            ASSERT_EQ(std::type_index(typeid(*enemy)), expected.kind);
        }
        // For wave 4 this is 40 draws for the pattern plus 20 times what one Asteroid takes. A
        // stray draw anywhere in the spawning code shows up here even if the enemies look right.
        EXPECT_EQ(draws, expected.patternDraws + expected.count * ownDraws.at(expected.kind));
    }
}

TEST_F(WaveSpawnsTest, TheChickenLineGrowsByOneAChickenASystem)
{
    // The spacing is 640 / (count + 1) in whole pixels: 320 for one chicken, 106 for five, 53 for
    // eleven. The egg chances of systems 0, 4 and 10 lie on one line, 125 plus 12.5 a system.
    struct Case {
        int wave;
        int count;
        int spacing;
        int eggChance;
    };
    // Wave 1: one chicken at x 320 flying from y -60 to 50; wave 101: eleven, 53 apart.
    for (const Case c : {Case{1, 1, 320, 125}, Case{41, 5, 106, 175}, Case{101, 11, 53, 250}}) {
        SCOPED_TRACE(c.wave);
        const std::vector<Enemy*> enemies = spawn(c.wave);
        ASSERT_EQ(static_cast<int>(enemies.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            const auto* chicken = static_cast<const Chicken*>(enemies[i]);
            // The first chicken stands one spacing in from the edge. With the fraction dropped,
            // wave 41's five stand at 106, 212, 318, 424 and 530, which leaves slightly more room
            // on the right.
            const double x = (i + 1) * c.spacing;
            // Sprite and Path each have an x and a y, so the base has to be named. Sprite's is
            // where the enemy is drawn, Path's is the point its path has reached.
            EXPECT_EQ(chicken->Sprite::x, x);
            EXPECT_EQ(chicken->Sprite::y, -60.0);
            // In wave 101 the ninth to eleventh chickens start the colours again at 0, 1 and 2.
            EXPECT_EQ(chicken->colour, i % 8);
            EXPECT_EQ(chicken->eggChance, c.eggChance);
            // Its wait of no time, then the move down.
            const std::vector<PathSegment*> moves = queue(chicken);
            ASSERT_EQ(moves.size(), 2u);
            EXPECT_EQ(moves[0]->type, PathSegment::SEGMENT_WAIT);
            EXPECT_EQ(moves[0]->seconds, 0.0);
            EXPECT_EQ(moves[1]->type, PathSegment::SEGMENT_MOVE);
            EXPECT_EQ(moves[1]->end[0], x);
            EXPECT_EQ(moves[1]->end[1], 50.0);
            EXPECT_TRUE(moves[1]->autoStartTangent);
            EXPECT_FALSE(moves[1]->autoEndTangent);
            // The end tangent is given instead of worked out, and has no vertical part. This goes
            // with the flight below, which must not pass y 50.
            EXPECT_EQ(moves[1]->endTangent[1], 0.0);
        }
    }

    // Wave 1 flies: its path comes down to y 50 and no further before it wanders off.
    spawn(1);
    // Fetched afresh, as the chickens of the loop above went when wave 1 was spawned again.
    Enemy* chicken = itemsOf<Enemy>(game().enemies->children).front();
    // Far above the start at y -60, so the first frame replaces it. Since y grows downward, the
    // largest y is the lowest point on the screen.
    double lowest = -1000.0;
    // The limit of 500 frames makes a path that never ends fail the check of done, where it would
    // otherwise hang the test.
    for (int frame = 0; frame < 500 && !chicken->done; ++frame) {
        // Steps the Path base alone and not the chicken's own update, so that nothing but the
        // queued segments moves it.
        chicken->Path::update();
        lowest = std::max(lowest, chicken->Path::y);
    }
    EXPECT_TRUE(chicken->done);
    // Compared exactly: the path has to reach 50 and may not overshoot it even by a fraction.
    EXPECT_EQ(lowest, 50.0);
    EXPECT_EQ(chicken->Path::x, 320.0);
}

TEST_F(WaveSpawnsTest, TheFormationsComeInByTheirSystemsArrangement)
{
    // Two chickens stand for each formation of 40. The slots form a grid of eight columns from x
    // 50 to 470, 60 apart, and five rows from y 60 to 220, 40 apart.
    struct Chick {
        int index;  // in the order made
        double slotX;
        double slotY;
        // The colours listed fit index % 8 % (system + 1). Chicken 15 of wave 42, in system 4, has
        // 7 % 5 = 2.
        int colour;
        double delay;
        double placedX;
        double placedY;
        // If false, no segment is queued at all, and the entryX and entryY of 0 are mere fillers
        // that are not checked.
        bool entryMove;  // to (entryX, entryY)
        double entryX;
        double entryY;
    };
    struct Case {
        int wave;
        std::vector<Chick> chicks;
    };
    const Case cases[] = {
        // Arrangement 0: down the sides, the rows taking turns.
        {2, {{0, 470, 60, 0, 0.0, 40, -50, true, 40, 60}, {9, 110, 100, 0, 1.2, 600, -50, true, 600, 100}}},
        // 1: straight down, the rows of the bottom first.
        {13, {{0, 50, 60, 0, 5.0, -220, -50, false, 0, 0}, {15, 50, 100, 1, 5.05, -220, -50, false, 0, 0}}},
        // 2: all at once from far around the screen.
        {22, {{0, 50, 60, 0, 0.0, -760, -540, false, 0, 0}, {39, 470, 220, 1, 0.0, 920, -60, false, 0, 0}}},
        // 3: up the sides from below.
        {33, {{0, 470, 60, 0, 5.0, 40, 530, true, 40, 60}, {8, 50, 100, 0, 4.0, 600, 530, true, 600, 100}}},
        // 4: in from both sides at mid-height.
        {42, {{0, 470, 60, 0, 0.0, -50, 240, true, 470, 240}, {15, 470, 100, 2, 2.4, 690, 240, true, 470, 240}}},
        // Seven colours in system 6.
        {62, {{7, 50, 60, 0, 1.4, 40, -50, true, 40, 60}, {6, 110, 60, 6, 1.2, 40, -50, true, 40, 60}}},
    };
    // Wave 62 enters the way wave 2 does, from (40, -50) to (40, 60), so it is listed for its
    // colours: chicken 6 has colour 6, and chicken 7 is back at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        const std::vector<Enemy*> enemies = spawn(c.wave);
        ASSERT_EQ(enemies.size(), 40u);
        for (const Chick& expected : c.chicks) {
            SCOPED_TRACE(expected.index);
            const auto* chicken = static_cast<const FormationChicken*>(enemies[expected.index]);
            EXPECT_EQ(chicken->slotX, expected.slotX);
            EXPECT_EQ(chicken->slotY, expected.slotY);
            EXPECT_EQ(chicken->colour, expected.colour);
            // The countdown is a thousandth of a second longer than the delay, so it is above zero
            // even for a chicken with no delay.
            EXPECT_NEAR(chicken->countdown, expected.delay + 0.001, 1e-9);
            EXPECT_FALSE(chicken->useArcLength);
            EXPECT_EQ(chicken->Sprite::x, expected.placedX);
            EXPECT_EQ(chicken->Sprite::y, expected.placedY);
            // At the spawn the path stands where the sprite does, so the chicken does not jump in
            // its first frame.
            EXPECT_EQ(chicken->Path::x, expected.placedX);
            const std::vector<PathSegment*> moves = queue(chicken);
            ASSERT_EQ(moves.size(), expected.entryMove ? 1u : 0u);
            if (expected.entryMove) {
                EXPECT_EQ(moves[0]->end[0], expected.entryX);
                EXPECT_EQ(moves[0]->end[1], expected.entryY);
                EXPECT_TRUE(moves[0]->autoStartTangent);
                EXPECT_TRUE(moves[0]->autoEndTangent);
            }
            const double downward = c.wave == 22 ? 250.0 : 0.0;  // sets off straight down
            EXPECT_EQ(chicken->endTangent[0], 0.0);
            EXPECT_EQ(chicken->endTangent[1], downward);
        }
    }
}

TEST_F(WaveSpawnsTest, TheBossWavesBySystem)
{
    struct Case {
        int system;
        std::type_index kind;
        std::vector<double> xs;
    };
    const std::type_index sarge = typeid(SargeChicken);
    const std::type_index boss = typeid(ChickenBoss);
    const std::type_index mother = typeid(MotherEgg);
    // A row of n bosses stands 640 / (n + 1) whole pixels apart: two at 213 and 426, four at 128,
    // 256, 384 and 512. System 5 is left out because its last wave is asteroids too.
    const Case cases[] = {
        {0, sarge, {320}},
        {1, boss, {320}},
        {2, sarge, {213, 426}},
        {3, mother, {320}},
        {4, sarge, {160, 320, 480}},
        {6, mother, {320}},
        {7, boss, {213, 426}},
        {8, sarge, {128, 256, 384, 512}},
        {9, boss, {160, 320, 480}},
        {10, mother, {320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The boss wave is the tenth of its system, so system 3 gives wave 40.
        const std::vector<Enemy*> enemies = spawn(10 * c.system + 10);
        ASSERT_EQ(enemies.size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(std::type_index(typeid(*enemies[i])), c.kind);
            EXPECT_EQ(enemies[i]->Sprite::x, c.xs[i]);
            // Sergeants start at y -60; the boss chickens and the mother-hen ship at -100.
            EXPECT_EQ(enemies[i]->Sprite::y, c.kind == sarge ? -60.0 : -100.0);
        }
    }
}

TEST_F(WaveSpawnsTest, TheSunsSplittingAsteroidBreaksIntoFortyPieces)
{
    // Takes the two draws in the wave's own order, the angle and then x. Since spawn seeds again
    // with the same number, the asteroid gets the same two values.
    platform::srand(SEED);
    // Between 45 and 135 degrees. With y growing downward this is a fall, leaning at most 45
    // degrees to either side.
    const double angle = PI / 4 + platform::randFraction() * PI / 2;
    const double x = platform::rand() % 640;
    const std::vector<Enemy*> enemies = spawn(108);
    ASSERT_EQ(enemies.size(), 1u);
    auto* rock = static_cast<Asteroid*>(enemies[0]);
    EXPECT_EQ(rock->Sprite::x, x);
    EXPECT_EQ(rock->Sprite::y, -80.0);
    EXPECT_EQ(rock->type, Asteroid::fire);
    EXPECT_EQ(rock->sizeLevel, 13);
    EXPECT_EQ(rock->speed, 6.0);
    EXPECT_NEAR(std::atan2(rock->vy, rock->vx), angle, 1e-9);
    EXPECT_TRUE(rock->bounce);
    EXPECT_EQ(rock->childCount, 3);
    // The levels go 13, 9, 5, 1 in steps of 4, with three children at each break.
    EXPECT_EQ(rock->levelStep, 4);
    EXPECT_DOUBLE_EQ(rock->childSpread, 2 * PI);

    // Destroyed piece by piece: 1 + 3 + 9 + 27.
    std::map<int, int> destroyed;
    // Goes on until a pass meets no living piece. The list is copied out for each pass, so pieces
    // added by kill do not disturb the loop and are found in the next one.
    for (bool found = true; found;) {
        found = false;
        for (Asteroid* piece : itemsOf<Asteroid>(game().enemies->children)) {
            // A destroyed piece can still be in the list, since no frame runs in between; without
            // this test it would be counted again and the loop would not end.
            if (!piece->bDead) {
                ++destroyed[piece->sizeLevel];
                piece->kill(0);
                found = true;
            }
        }
    }
    // Forty pieces in all. Those of level 1 leave nothing behind, or further levels would appear
    // in the map.
    EXPECT_EQ(destroyed, (std::map<int, int>{{13, 1}, {9, 3}, {5, 9}, {1, 27}}));

    // Pluto's is a rock of level 8, whose pieces of level 4 do not break.
    const std::vector<Enemy*> pluto = spawn(8);
    ASSERT_EQ(pluto.size(), 1u);
    EXPECT_EQ(static_cast<Asteroid*>(pluto[0])->type, Asteroid::rock);
    EXPECT_EQ(static_cast<Asteroid*>(pluto[0])->sizeLevel, 8);
}

TEST_F(WaveSpawnsTest, TheBeltsAsteroidsComeBackFromOneDirectionWithSureAtomsUntilAMissile)
{
    for (const bool missile : {false, true}) {
        SCOPED_TRACE(missile);
        // Set before the spawn, because the drop chance is read from the new asteroids without a
        // frame being run.
        game().missileUsedThisGame = missile;
        platform::srand(SEED);
        // One draw gives the direction for all forty, from -22.5 to -157.5 degrees. These angles
        // point up the screen, so the asteroids start above it.
        const double a = -PI / 8 - platform::randFraction() * 3 * PI / 4;
        const std::vector<Enemy*> enemies = spawn(57);
        ASSERT_EQ(enemies.size(), 40u);
        for (Enemy* enemy : enemies) {
            const auto* rock = static_cast<const Asteroid*>(enemy);
            EXPECT_EQ(rock->type, Asteroid::rock);
            EXPECT_TRUE(rock->sizeLevel == 4 || rock->sizeLevel == 8);
            // 1120 pixels out from a point of the screen.
            const double px = rock->Sprite::x - 1120 * std::cos(a);
            const double py = rock->Sprite::y - 1120 * std::sin(a);
            // Taking the 1120 pixels off again must leave the whole pixel that was drawn for x. An
            // angle that differed from one asteroid to the next would fail here.
            EXPECT_NEAR(px, std::round(px), 1e-6);
            EXPECT_GE(px, -1e-6);
            EXPECT_LT(px, 640);
            EXPECT_GE(py, -1e-6);
            EXPECT_LT(py, 480);
            // Straight back toward the screen. The sum lies between 22.5 and 157.5 degrees, within
            // what atan2 returns, so no full turn needs to be taken off.
            EXPECT_NEAR(std::atan2(rock->vy, rock->vx), a + PI, 1e-9);
            EXPECT_GE(rock->speed, 5.0);
            EXPECT_LT(rock->speed, 15.0);
            // The chance of an atom is 1 as long as no missile has been used in the game and 25
            // once one has.
            EXPECT_EQ(rock->dropChance[BONUS_ATOM], missile ? 25 : 1);
        }
    }
}

TEST_F(WaveSpawnsTest, TheMeteorShowersBySystem)
{
    // Pluto: 15 small ones then 5 big ones from above and to the right.
    std::vector<Enemy*> enemies = spawn(4);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const auto* rock = static_cast<const Asteroid*>(enemies[i]);
        EXPECT_EQ(rock->sizeLevel, i < 15 ? 4 : 8);
        EXPECT_GE(rock->Sprite::x, 640.0);
        EXPECT_LT(rock->Sprite::y, -160.0);
        // 135 degrees is to the left and down, which carries asteroids that start right of x 640
        // across the screen.
        EXPECT_NEAR(std::atan2(rock->vy, rock->vx), 3 * PI / 4, 1e-9);
        EXPECT_LT(rock->speed, i < 15 ? 2.0 + 5 : 4.0 + 8);
    }
    // Neptune: two curtains straight down, the second 1000 pixels behind the first.
    enemies = spawn(14);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const double y = enemies[i]->Sprite::y;
        // The first 15 lie from 0 up to 300 pixels above the screen and the other 15 have the same
        // spread 1000 pixels higher.
        EXPECT_TRUE(i < 15 ? (y <= 0 && y > -300) : (y <= -1000 && y > -1300)) << i << ": " << y;
        EXPECT_GE(static_cast<const Asteroid*>(enemies[i])->speed, 8.0);
    }
    // Uranus: groups of a small one from each half and a big one behind them; venus's
    // are fire.
    for (const unsigned seed : {SEED, SEED + 1, SEED + 2}) {
        // Waves 24 and 84 are in systems 2 and 8, which share this pattern. Only ranges are
        // checked here, so three seeds are tried to cover more draws.
        for (const int wave : {24, 84}) {
            enemies = spawn(wave, seed);
            for (size_t i = 0; i < enemies.size(); ++i) {
                const auto* rock = static_cast<const Asteroid*>(enemies[i]);
                const double heading = std::atan2(rock->vy, rock->vx);
                EXPECT_EQ(rock->type, wave == 84 ? Asteroid::fire : Asteroid::rock);
                // The place within the group of three: the first starts on the left and leans
                // right, the second mirrors it, and the third is the big one, at least 500 pixels
                // above the screen.
                switch (i % 3) {
                case 0:
                    EXPECT_LT(rock->Sprite::x, 320);
                    EXPECT_TRUE(heading > PI / 4 && heading <= PI / 2) << heading;
                    break;
                case 1:
                    EXPECT_GT(rock->Sprite::x, 320);
                    EXPECT_TRUE(heading >= PI / 2 && heading < 3 * PI / 4) << heading;
                    break;
                default:
                    EXPECT_EQ(rock->sizeLevel, 8);
                    EXPECT_LE(rock->Sprite::y, -500);
                    EXPECT_GT(rock->Sprite::y, -1000);
                    break;
                }
            }
        }
    }
}

TEST_F(WaveSpawnsTest, AttackGroupsDiveThroughTheirColumnsTwoSecondsApart)
{
    struct Case {
        int wave;
        int groups;
        int perGroup;
    };
    // Measured before the Replay is made, as measuring starts the sequence over.
    const int chickenDraws = drawsOf([] { delete new AttackChicken(0, 0, 0.0); });
    for (const Case c : {Case{15, 6, 1}, Case{16, 6, 3}, Case{67, 7, 5}}) {
        SCOPED_TRACE(c.wave);
        // Each group's column is drawn before its chickens are made.
        Replay draws;
        std::vector<double> columns;
        for (int g = 0; g < c.groups; ++g) {
            columns.push_back(draws.r(440) + 100);
            // The group's chickens are made before the next column is drawn, so their draws have
            // to be passed over to reach it.
            draws.skip(c.perGroup * chickenDraws);
        }
        const std::vector<Enemy*> enemies = spawn(c.wave);
        ASSERT_EQ(static_cast<int>(enemies.size()), c.groups * c.perGroup);
        for (int g = 0; g < c.groups; ++g) {
            // The groups are made in the reverse of the order they fly in. With six groups the
            // delays are 10, 8, 6, 4, 2 and 0 seconds, so the last one made dives first.
            const double delay = 2 * (c.groups - 1 - g);
            const double x0 = columns[g];
            // Where each of the group starts and the column it dives down, from x0.
            const struct {
                double x;
                double y;
                double column;
            } members[] = {{x0, -240, 0}, {30, 520, -50}, {610, 520, 50}, {-50, 50, -25}, {690, 50, 25}};
            // A smaller group uses the front of the table: the one from above, then the two from
            // the lower corners, then the two from the sides.
            for (int m = 0; m < c.perGroup; ++m) {
                SCOPED_TRACE(m);
                const auto* chicken = static_cast<const AttackChicken*>(enemies[g * c.perGroup + m]);
                EXPECT_EQ(chicken->Sprite::x, members[m].x);
                EXPECT_EQ(chicken->Sprite::y, members[m].y);
                EXPECT_EQ(chicken->eggChance, 200);
                EXPECT_FALSE(chicken->useArcLength);
                const std::vector<PathSegment*> moves = queue(chicken);
                // A wait, the way to the top of the column, and the dive down it.
                ASSERT_EQ(moves.size(), 3u);
                EXPECT_EQ(moves[0]->seconds, delay);
                EXPECT_EQ(moves[1]->end[0], x0 + members[m].column);
                EXPECT_EQ(moves[1]->end[1], m < 3 ? 150.0 : 100.0);
                EXPECT_EQ(moves[1]->endTangent[1], 50.0);
                EXPECT_EQ(moves[2]->end[0], x0 + members[m].column);
                // The side pair starts its dive 50 pixels higher and also ends it 50 higher, so
                // all five dive the same 490 pixels.
                EXPECT_EQ(moves[2]->end[1], m < 3 ? 640.0 : 590.0);
                EXPECT_EQ(moves[1]->autoStartTangent, m == 0 || m > 2) << "the corners' start upward";
            }
        }
    }
}

TEST_F(WaveSpawnsTest, TheInterceptionSwarmCrossesTheMiddleFromSideToSide)
{
    const int chickenDraws = drawsOf([] { delete new AttackChicken(0, 0, 0.0); });
    for (const int wave : {35, 36, 87}) {
        SCOPED_TRACE(wave);
        const int s = (wave - 1) / 10;
        const std::vector<Enemy*> enemies = spawn(wave);
        ASSERT_EQ(enemies.size(), 16u);
        // The direction and the side, then for each chicken its offset, its own draws and
        // its speed.
        Replay draws;
        // Within 45 degrees of level to the right. Half a turn added on a draw of 0 sends the
        // swarm to the left at the same slope.
        double a = draws.u() * PI / 2 - PI / 4;
        if (draws.r(2) == 0) {
            a += PI;
        }
        // Half of the crossing: the swarm starts 640 pixels before the point (320, 150) and ends
        // 640 pixels beyond it.
        const double dx = 640 * std::cos(a);
        const double dy = 640 * std::sin(a);
        for (const Enemy* enemy : enemies) {
            const double ox = draws.r(200) - 100;
            const double oy = draws.r(200) - 100;
            // The chicken is constructed between the draws of its offset and of its speed.
            draws.skip(chickenDraws);
            // The division is a whole one: speeds run from 2 to 5 in system 3 and from 2 to 6 in
            // system 8.
            const double speed = draws.r(s / 3 + 3) + 2;
            const auto* chicken = static_cast<const AttackChicken*>(enemy);
            EXPECT_DOUBLE_EQ(chicken->Sprite::x, 320 - dx + ox);
            EXPECT_DOUBLE_EQ(chicken->Sprite::y, 150 - dy + oy);
            const PathSegment* move = queue(chicken).back();
            // The same offset is added at both ends, so the chickens fly side by side without
            // crossing paths.
            EXPECT_DOUBLE_EQ(move->end[0], 320 + dx + ox);
            EXPECT_DOUBLE_EQ(move->end[1], 150 + dy + oy);
            EXPECT_EQ(chicken->speed, speed);
            EXPECT_TRUE(chicken->leaving);
            EXPECT_EQ(chicken->eggChance, 100);
        }
    }
}

TEST_F(WaveSpawnsTest, EarthsAngryChickensSwoopInFromFarOutToTheirPlaces)
{
    const int chickenDraws = drawsOf([] { delete new AngryChicken(0, 0, 0, 0.0); });
    struct Case {
        int wave;
        PathPoint first;
        PathPoint last;
        int count;
    };
    // The last chicken of wave 77 is 110 pixels from (320, 140) at 315 degrees, where the sine is
    // minus the cosine: about 77.8 right and 77.8 up, at (397.8, 62.2).
    const double ring = 110 * std::cos(7 * PI / 4);
    for (const Case c : {Case{75, {245, 60}, {395, 180}, 16}, Case{76, {220, 60}, {320, 220}, 15},
                         Case{77, {380, 140}, {320 + ring, 140 - ring}, 16}}) {
        SCOPED_TRACE(c.wave);
        const std::vector<Enemy*> enemies = spawn(c.wave);
        ASSERT_EQ(static_cast<int>(enemies.size()), c.count);
        // Here the two bases differ: Path holds the place in the pattern, while Sprite, checked
        // further down, is still far outside the screen.
        EXPECT_NEAR(enemies.front()->Path::x, c.first.x, 1e-9);
        EXPECT_NEAR(enemies.front()->Path::y, c.first.y, 1e-9);
        EXPECT_NEAR(enemies.back()->Path::x, c.last.x, 1e-9);
        EXPECT_NEAR(enemies.back()->Path::y, c.last.y, 1e-9);
        // Each chicken's distance, bearing and colour of the eight, then its own draws.
        Replay draws;
        for (const Enemy* enemy : enemies) {
            // From 460 to 699 pixels from the middle of the screen. The corners are 400 away, so
            // each chicken starts out of sight.
            const double distance = draws.r(240) + 460;
            // Half a turn only, so the sine is not negative and the chickens come from above or
            // level with the middle, not from below.
            const double bearing = draws.u() * PI;
            const int colour = draws.r(8);  // all eight colours in system 7
            draws.skip(chickenDraws);
            EXPECT_DOUBLE_EQ(enemy->Sprite::x, 320 + distance * std::cos(bearing));
            EXPECT_DOUBLE_EQ(enemy->Sprite::y, 240 - distance * std::sin(bearing));
            EXPECT_EQ(static_cast<const AngryChicken*>(enemy)->colour, colour);
            EXPECT_EQ(enemy->eggChance, 200);
        }
        // The paths leave their places at once, before any chicken is hit.
        const PathPoint place{enemies[0]->Path::x, enemies[0]->Path::y};
        run(10);
        EXPECT_GT(std::hypot(enemies[0]->Path::x - place.x, enemies[0]->Path::y - place.y), 10.0);
    }
}

TEST_F(WaveSpawnsTest, UmbrellasBigEggsSnakesAndTheDivingTwelve)
{
    // Pluto's arcs and swinging column.
    std::vector<Enemy*> enemies = spawn(5);
    ASSERT_EQ(enemies.size(), 21u);
    // The first place on the right: 300 pixels from x 320 at 22.5 degrees, about x 597.
    EXPECT_NEAR(enemies[0]->Sprite::x, 320 + 300 * std::cos(PI / 8), 1e-9);
    EXPECT_NEAR(enemies[20]->Sprite::y, -520 + 100 * std::sin(7 * PI / 8), 1e-9);
    EXPECT_EQ(enemies[0]->eggChance, 300);
    // Scattered above the screen: y, then x, then the chicken's own draws.
    const int umbrellaDraws = drawsOf([] { delete new UmbrellaChicken(0, 0); });
    // Made after the constructor was measured and read to its end before the next spawn, since
    // both of those seed the generator again.
    Replay draws;
    std::vector<PathPoint> scattered;
    for (int i = 0; i < 16; ++i) {
        // Two separate statements fix the order of the draws, y before x, as the wave takes them.
        const double y = -20 - draws.r(480);
        const double x = draws.r(600) + 20;
        scattered.push_back({x, y});
        draws.skip(umbrellaDraws);
    }
    enemies = spawn(6);
    ASSERT_EQ(enemies.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(enemies[i]->Sprite::x, scattered[i].x);
        EXPECT_EQ(enemies[i]->Sprite::y, scattered[i].y);
        EXPECT_EQ(enemies[i]->eggChance, 200);
    }
    enemies = spawn(107);
    ASSERT_EQ(enemies.size(), 24u);
    EXPECT_NEAR(enemies[3]->Sprite::x, 320.0, 1e-9);
    // The last of the 24 is 23 steps of 40 pixels above y -20, at y -940.
    EXPECT_EQ(enemies[23]->Sprite::y, -20.0 - 40 * 23);

    // Uranus: big eggs falling at 3 or 4 pixels a frame, from up to 960 pixels above
    // y -20 in stage 4 and -480 in stage 6; each draws its speed, y and x.
    for (const int wave : {25, 27}) {
        SCOPED_TRACE(wave);
        enemies = spawn(wave);
        ASSERT_EQ(enemies.size(), wave == 25 ? 16u : 20u);
        // Made after the spawn this time, which is as good: the eggs exist already and are only
        // compared. No draws are skipped between eggs, so this also needs BigEgg's constructor to
        // take none.
        Replay draws;
        for (const Enemy* egg : enemies) {
            const double speed = draws.r(2) + 3;
            const double y = (wave == 25 ? -20 : -480) - draws.r(960);
            const double x = draws.r(600) + 20;
            EXPECT_EQ(egg->speed, speed);
            EXPECT_EQ(egg->Sprite::y, y);
            EXPECT_EQ(egg->Sprite::x, x);
            EXPECT_EQ(egg->eggChance, wave == 25 ? 200 : 125);
        }
    }
    enemies = spawn(26);
    for (int k = 0; k < 10; ++k) {
        const std::vector<PathSegment*> moves = queue(enemies[k]);
        ASSERT_EQ(moves.size(), 6u);
        EXPECT_EQ(moves[0]->seconds, 0.5 * k);
        // The snake swings between x 590 and x 50, 100 pixels lower at each turn, and its last
        // point is below the screen's 480 lines.
        const double turns[][2] = {{590, 100}, {50, 200}, {590, 300}, {50, 400}, {590, 520}};
        for (int m = 0; m < 5; ++m) {
            // The index is one ahead because the wait comes first. The ten follow the same points
            // half a second apart.
            EXPECT_EQ(moves[m + 1]->end[0], turns[m][0]);
            EXPECT_EQ(moves[m + 1]->end[1], turns[m][1]);
        }
        EXPECT_EQ(enemies[k]->speed, 10.0);
        EXPECT_EQ(enemies[k]->eggChance, 125);
    }
    EXPECT_EQ(spawn(96).size(), 16u) << "mercury's snake is longer";

    // Mercury's twelve set off within 6 seconds and stop in the upper screen: x, then the
    // delay, then (after the chicken's own draws) its speed and where it stops.
    const int chickenDraws = drawsOf([] { delete new AttackChicken(0, 0, 0.0); });
    struct Diver {
        double x;
        double delay;
        double speed;
        double stopY;
    };
    std::vector<Diver> divers;
    // Starts again from the seed. The Replay above cannot be read any further, since both draw
    // from the one generator.
    Replay more;
    for (int i = 0; i < 12; ++i) {
        Diver diver{};
        diver.x = more.r(600) + 20;
        diver.delay = more.u() * 6.0;
        more.skip(chickenDraws);
        // Nine is the system of wave 95. Its quarter is 2 in whole numbers, so the draw is out of
        // 5 and the speeds are 2 to 6.
        diver.speed = more.r(9 / 4 + 3) + 2;
        diver.stopY = more.r(100) + 50;
        divers.push_back(diver);
    }
    enemies = spawn(95);
    ASSERT_EQ(enemies.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const std::vector<PathSegment*> moves = queue(enemies[i]);
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(enemies[i]->Sprite::x, divers[i].x);
        EXPECT_EQ(enemies[i]->Sprite::y, -50.0);
        EXPECT_EQ(moves[0]->seconds, divers[i].delay);
        EXPECT_EQ(enemies[i]->speed, divers[i].speed);
        // The same x as the start, so the chicken comes straight down.
        EXPECT_EQ(moves[1]->end[0], divers[i].x);
        EXPECT_EQ(moves[1]->end[1], divers[i].stopY);
        EXPECT_EQ(enemies[i]->eggChance, 100);
    }
}

TEST_F(WaveSpawnsTest, TheBonusWaveBringsTheFlyingSaucer)
{
    platform::srand(SEED);
    // The wave's single draw, for a height from 50 to 149.
    const double y = 50 + platform::rand() % 100;
    const std::vector<Enemy*> enemies = spawn(29);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->Sprite::x, -50.0);
    EXPECT_EQ(enemies[0]->Sprite::y, y);

    game().missileUsedThisSystem = true;
    // With a missile used in this system the wave is left empty: no other enemy takes the saucer's
    // place.
    EXPECT_TRUE(spawn(29).empty());
}

}  // namespace
