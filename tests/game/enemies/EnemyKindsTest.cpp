// What every enemy kind is made with, how a hit knocks it and what its end leaves behind.
#include "Global.h"
#include "engine/ObjectList.h"
#include "game/core/ScrambledInt.h"
#include "game/effects/Background.h"
#include "game/effects/Explosion.h"
#include "game/effects/Feather.h"
#include "game/effects/Smoke.h"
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
#include "game/player/BonusChickenLeg.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"
#include "tests/support/Bursts.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ListItems.h"
#include "tests/support/EnemyFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Make = std::function<Enemy*()>;
using Drops = std::array<int, BONUS_KINDS>;

using EnemyKindsTest = EnemyFixture;

// Factories rather than ready enemies: a row calls its factory after newGameIn, so the constructor
// runs inside the game and the system under test, and hit points, score and chances can be read
// straight away without a frame in between.
const Make CHICKEN = [] { return new Chicken(320, 200, 2, 0.0); };
const Make ANGRY = [] { return new AngryChicken(320, 200, 2, 0.0); };
const Make FORMATION = [] { return new FormationChicken(320, 200, 2, 0.0); };
const Make ATTACK = [] { return new AttackChicken(320, 200, 0.0); };
const Make UMBRELLA = [] { return new UmbrellaChicken(320, 200); };
const Make SARGE = [] { return new SargeChicken(320, 200); };
const Make BOSS = [] { return new ChickenBoss(320); };
const Make BIG_EGG = [] { return new BigEgg(320, 200, 3); };
const Make SAUCER = [] { return new FlyingSaucer(320, 200); };
const Make MOTHER = [] { return new MotherEgg(); };

// The same factory at two systems shows what grows along the way: a yellow chicken goes from 100
// hit points at system 0 to 1100 at system 10, a sergeant from 5000 at system 0 to 14000 at system
// 9.
TEST_F(EnemyKindsTest, StrengthScoreSpeedAndDropsBySystem)
{
    // Drops by BonusKind: atom, gift box, roast chicken, coin, chicken leg.
    const struct Case {
        const char* name;
        Make make;
        int system;
        int hitPoints;
        int score;
        double speed;  // of the path; < 0: drawn, not checked
        // One chance per kind, read as one in n, with 0 for a kind that does not drop. The kinds
        // are tried in array order and the first success ends the search, so a yellow chicken's
        // {60, 30, 30, 30, 1} means a leg falls whenever the four kinds before it fail.
        Drops chances;
        Drops counts;
    } cases[] = {
        {"chicken (yellow) at pluto", CHICKEN, 0, 100, 1200, 5.0, {60, 30, 30, 30, 1}, {1, 1, 1, 12, 1}},
        {"chicken (yellow) at the sun", CHICKEN, 10, 1100, 2200, 10.0, {40, 20, 20, 30, 1}, {1, 1, 1, 12, 1}},
        {"angry chicken at the sun", ANGRY, 10, 1100, 2200, 10.0, {40, 20, 20, 30, 1}, {1, 1, 1, 12, 1}},
        {"formation chicken enters at 10", FORMATION, 0, 100, 1200, 10.0, {60, 30, 30, 30, 1}, {1, 1, 1, 12, 1}},
        {"formation chicken at the sun", FORMATION, 10, 1100, 2200, 10.0, {40, 20, 20, 30, 1}, {1, 1, 1, 12, 1}},
        {"attack chicken at pluto", ATTACK, 0, 100, 1000, 5.0, {60, 30, 30, 30, 1}, {1, 1, 1, 12, 1}},
        {"attack chicken at the sun", ATTACK, 10, 1100, 2000, 5.0, {40, 20, 20, 30, 1}, {1, 1, 1, 12, 1}},
        {"umbrella chicken at pluto", UMBRELLA, 0, 100, 1000, 2.0, {0, 0, 0, 1, 0}, {1, 1, 1, 1, 1}},
        {"umbrella chicken at the sun", UMBRELLA, 10, 200, 1500, -1.0, {0, 0, 0, 1, 0}, {1, 1, 1, 1, 1}},
        {"sergeant at pluto", SARGE, 0, 5000, 25000, 5.0, {9, 4, 0, 0, 1}, {1, 1, 1, 1, 10}},
        {"sergeant at mercury", SARGE, 9, 14000, 43000, 9.0, {5, 4, 0, 0, 1}, {1, 1, 1, 1, 10}},
        {"boss chicken at neptune", BOSS, 1, 8500, 55000, 5.0, {6, 1, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"boss chicken at the sun", BOSS, 10, 17500, 100000, 10.0, {1, 1, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"big egg at uranus", BIG_EGG, 2, 120, 1200, 3.0, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"flying saucer", SAUCER, 4, 100, 1000, 10.0, {2, 1, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"mother-hen ship", MOTHER, 10, 10000, 250000, 2.0, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(c.system);
        Enemy* enemy = addEnemy(c.make());
        EXPECT_EQ(enemy->hitPoints, c.hitPoints);
        EXPECT_EQ(enemy->scoreValue, c.score);
        if (c.speed >= 0.0) {
            EXPECT_EQ(enemy->speed, c.speed);
        }
        EXPECT_EQ(Drops(std::to_array(enemy->dropChance)), c.chances);
        EXPECT_EQ(Drops(std::to_array(enemy->dropCount)), c.counts);
    }
}

TEST_F(EnemyKindsTest, AShotKillsAChickenAtPlutoButNotAtTheSun)
{
    for (int system : {0, 10}) {
        newGameIn(system);
        Enemy* chicken = addEnemy(CHICKEN());
        // 100 damage equals the chicken's hit points at system 0, and reaching zero already kills.
        // At system 10 the same hit leaves 1000 of 1100.
        chicken->hit(100, 0);
        EXPECT_EQ(chicken->bDead, system == 0) << "system " << system;
    }
}

TEST_F(EnemyKindsTest, AHitKnocksTheSpriteUpAndItGlidesBackToItsPath)
{
    const struct Case {
        const char* name;
        Make make;
        const char* image;
        double knock;  // pixels
        std::vector<std::string> sounds;
    } cases[] = {
        {"chicken", CHICKEN, "gfx/chicken-yellow", 10.0, {}},
        {"formation chicken waiting", [] { return new FormationChicken(320, 200, 2, 10.0); }, "gfx/chicken-yellow",
         10.0, {}},
        {"attack chicken", ATTACK, "gfx/chicken-attack", 10.0, {}},
        {"sergeant", SARGE, "gfx/chicken-sarge", 10.0, {"play sfx/fx39trimmed-16k.wav"}},
        {"boss chicken", BOSS, "gfx/chicken-boss", 10.0, {"play sfx/fx39trimmed-16k.wav"}},
        {"mother-hen ship at its third crack", [] {
             auto* ship = new MotherEgg();
             // The ship's knock follows its stage, two pixels for each: stage 3 gives the 6.0
             // expected below, where the other rows expect 10.0.
             ship->crackStage = 3;
             return ship;
         },
         "gfx/motherEgg", 6.0, {"play sfx/dragnet.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        Enemy* enemy = addEnemy(c.make());
        // setPosition moves sprite and path together, so the hit's knock is the whole distance
        // between them. With an empty queue the path stays put, and what moves in the next two
        // frames is the sprite gliding back.
        enemy->setPosition(300, 200);  // at rest: an empty queue
        enemy->hit(1, 0);
        EXPECT_EQ(enemy->Sprite::y, 200.0 - c.knock);
        EXPECT_EQ(takeSounds(), c.sounds);
        DrawRecorder drawn;
        run(2);
        const std::vector<Blit> first = blitsOf(drawn.frame(0), c.image);
        const std::vector<Blit> second = blitsOf(drawn.frame(1), c.image);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        // Half-way back each frame.
        EXPECT_EQ(first[0].at(), (Point{300, int(200.0 - c.knock / 2)}));
        // The gap halves again, and the cast drops the fraction: a knock of 10 leaves 2.5, so
        // 197.5 is drawn at 197; a knock of 6 leaves 1.5, so 198.5 is drawn at 198.
        EXPECT_EQ(second[0].at(), (Point{300, int(200.0 - c.knock / 4)}));
    }
}

// The kinds that roam or close in on a ship draw the y of their next point before its x.
TEST_F(EnemyKindsTest, EachRoamingKindDrawsTheYOfItsNextPointFirst)
{
    using Next = std::function<void(Enemy&)>;
    using Point2 = std::array<double, 2>;
    // Calls the handler directly, as if the queue had just run out, so the next point is chosen
    // without playing a move to its end.
    const Next pathDone = [](Enemy& e) { e.onPathDone(); };
    const struct Case {
        const char* name;
        Make make;
        // What makes this kind pick a point: the end of its path, its first hit or a change of
        // state. It may draw no random number before the two for the point, or the expected values
        // no longer line up.
        Next next;
        // The point from the first and the second draw.
        std::function<Point2(int first, int second)> point;
    } cases[] = {
        {"chicken", CHICKEN, pathDone, [](int a, int b) { return Point2{b % 620 + 10.0, a % 300 + 10.0}; }},
        {"angry chicken's first hit", ANGRY, [](Enemy& e) { e.hit(1, 0); },
         [](int a, int b) { return Point2{b % 620 + 10.0, a % 300 + 10.0}; }},
        {"attack chicken, at the ship", ATTACK, pathDone,
         [](int a, int b) { return Point2{300.0 + b % 50 - 25, 350.0 + a % 50 - 25}; }},
        {"sergeant", SARGE, [](Enemy& e) { e.setState(SargeChicken::roaming, 0.0, false); },
         [](int a, int b) { return Point2{b % 560 + 40.0, a % 240 + 40.0}; }},
        {"boss chicken", BOSS, pathDone, [](int a, int b) { return Point2{b % 560 + 40.0, a % 240 + 40.0}; }},
        {"mother-hen ship roaming", MOTHER,
         [](Enemy& e) {
             // The ship has to be roaming before its path ends for this rule to apply; the
             // sergeant's row gets its point from setState alone.
             e.setState(MotherEgg::roaming, 0.0, false);
             e.onPathDone();
         },
         [](int a, int b) { return Point2{b % 540 + 50.0, a % 400 + 50.0}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        PlayerShip& ship = *play(0).ship;
        // The attack chicken's row is built on this spot: its point lies around (300, 350), so a
        // first draw of 130 gives y = 350 + 130 % 50 - 25 = 355. The expected points of the other
        // rows do not depend on the ship.
        ship.x = 300.0;
        ship.y = 350.0;
        Enemy* enemy = addEnemy(c.make());
        enemy->setPosition(320, 200);  // on screen, at rest, with an empty queue
        // The two draws are taken in advance and the seed is set again, so the enemy meets the
        // same two numbers. Separate statements fix which is first; inside one argument list the
        // order of the calls would be open.
        platform::srand(2024);
        const int first = platform::rand();
        const int second = platform::rand();
        platform::srand(2024);
        c.next(*enemy);
        // The queue was emptied above, so its first segment is the move just added and not one
        // left from the constructor.
        const PathSegment* move = enemy->firstSegment();
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->type, PathSegment::SEGMENT_MOVE);
        // Exact comparison works because the points are whole numbers, which a double holds
        // without rounding. With a first draw of 1000 and a second of 700, the chicken goes to x =
        // 700 % 620 + 10 = 90 and y = 1000 % 300 + 10 = 110.
        EXPECT_EQ((Point2{move->end[0], move->end[1]}), c.point(first, second));
    }
}

TEST_F(EnemyKindsTest, AKillLeavesItsEffectsAndSounds)
{
    const struct Case {
        const char* name;
        Make make;
        std::vector<std::string> sounds;
        int smokes;
        int explosions;
        int legs;         // the kill's own
        int newEnemies;   // hatched or split off
        int shake;
    } cases[] = {
        {"chicken", CHICKEN, {"play sfx/rdfx31.wav"}, 1, 0, 0, 0, 0},
        {"angry chicken", ANGRY, {"play sfx/rdfx31.wav"}, 1, 0, 0, 0, 0},
        {"formation chicken", FORMATION, {"play sfx/rdfx31.wav"}, 1, 0, 0, 0, 0},
        {"attack chicken", ATTACK, {"play sfx/rdfx31.wav"}, 1, 0, 0, 0, 0},
        {"umbrella chicken", UMBRELLA, {"play sfx/fx39trimmed.wav"}, 1, 0, 0, 1, 0},
        {"sergeant", SARGE, {"play sfx/rdfx31-16k.wav"}, 1, 0, 0, 0, 0},
        {"boss chicken", [] {
             auto* boss = new ChickenBoss(320);
             boss->setPosition(320, 200);
             return boss;
         },
         {"play sfx/fx39start-11k.wav", "play sfx/fx113.wav"}, 6, 1, 20, 0, 22},
        {"big egg", BIG_EGG, {"play sfx/fx39trimmed.wav"}, 1, 0, 0, 1, 0},
        {"flying saucer", SAUCER, {"play sfx/gp82.wav"}, 0, 1, 0, 0, 0},
        {"asteroid", [] { return new Asteroid(320, 200, Asteroid::rock, 4, 0.5, 2.0, 0.0); },
         {"play sfx/cannonfire.wav"}, 0, 1, 0, 0, 0},
        {"mother-hen ship", [] {
             auto* ship = new MotherEgg();
             ship->setPosition(320, 200);
             return ship;
         },
         {"play sfx/fx113.wav"}, 5, 1, 0, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        Enemy* enemy = addEnemy(c.make());
        takeSounds();
        // Drops are the base kill's; here only what the kind adds.
        for (int& chance : enemy->dropChance) chance = 0;
        // kill() skips the hit points, so a sergeant with 5000 dies as readily as a chicken with
        // 100. Its argument is the player who gets the score.
        enemy->kill(0);
        EXPECT_TRUE(enemy->bDead);
        EXPECT_EQ(player(0).score.get(), enemy->scoreValue);
        EXPECT_EQ(takeSounds(), c.sounds);
        EXPECT_EQ(countOf<Smoke>(game().effects->children), c.smokes);
        EXPECT_EQ(countOf<Explosion>(game().effects->children), c.explosions);
        EXPECT_EQ(countOf<BonusChickenLeg>(game().bonuses->children), c.legs);
        // The dead enemy stays in the list until a frame has run, and countOf includes derived
        // kinds, so it is subtracted: after a big egg the list holds two enemies, one of them new.
        EXPECT_EQ(countOf<Enemy>(game().enemies->children) - 1, c.newEnemies);
        EXPECT_EQ(game().background->shake[1], c.shake);
    }
}

// Each kind's end from the same draws as a reference burst made here: the puffs and
// explosions it leaves, where, how many particles, how fast and how wide.
TEST_F(EnemyKindsTest, EachKindsEndBurstsWithItsOwnParticlesSpeedAndSpread)
{
    constexpr double TWO_PI = 2.0 * std::numbers::pi;
    constexpr double X = 250.0;
    constexpr double Y = 150.0;
    using Expect = std::function<void(Bursts&)>;
    // 35 particles at speed 2.0 over the full circle, shared by four rows. Nothing is drawn ahead
    // of it, so the puff must take the first numbers after the seed; a kill that drew a new score
    // key first would fail here.
    const Expect chickenPuff = [](Bursts& b) { b.smoke(X, Y, 35, 2.0, 0.0, TWO_PI); };
    const struct Case {
        const char* name;
        Make make;
        std::function<void(Enemy&)> end;
        Expect expect;
    } cases[] = {
        {"chicken", CHICKEN, nullptr, chickenPuff},
        {"attack chicken", ATTACK, nullptr, chickenPuff},
        {"umbrella chicken", UMBRELLA, nullptr, chickenPuff},
        {"big egg", BIG_EGG, nullptr, chickenPuff},
        {"sergeant", SARGE, nullptr, [](Bursts& b) { b.smoke(X, Y, 40, 3.0, 0.0, TWO_PI); }},
        {"flying saucer", SAUCER, nullptr, [](Bursts& b) { b.explosion(X, Y, 50, 2.5, 0.0, TWO_PI); }},
        {"small asteroid", [] { return new Asteroid(X, Y, Asteroid::rock, 4, 0.5, 2.0, 0.0); }, nullptr,
         [](Bursts& b) { b.explosion(X, Y, 50, 2.5, 0.0, TWO_PI); }},
        {"asteroid of level 12 and more", [] { return new Asteroid(X, Y, Asteroid::fire, 13, 0.5, 2.0, 0.0); },
         nullptr, [](Bursts& b) { b.explosion(X, Y, 50, 5.0, 0.0, TWO_PI); }},
        {"boss chicken", BOSS, nullptr,
         [](Bursts& b) {
             // The legs' offsets and throws come first.
             for (int draw = 0; draw < 20 * 6; ++draw) platform::rand();
             for (int puff = 0; puff < 6; ++puff) {
                 // The draws must match the boss's order, y offset before x, while the mother-hen
                 // ship's row draws x first. A draw of 130 gives an offset of 130 % 100 - 50 =
                 // -20.
                 const double dy = platform::rand() % 100 - 50;
                 const double dx = platform::rand() % 100 - 50;
                 b.smoke(X + dx, Y + dy, 20, 4.0, 0.0, TWO_PI);
             }
             b.explosion(X, Y, 200, 5.0, 0.0, TWO_PI);
         }},
        {"mother-hen ship", MOTHER, nullptr,
         [](Bursts& b) {
             for (int puff = 0; puff < 5; ++puff) {
                 const double dx = platform::rand() % 150 - 75;
                 const double dy = platform::rand() % 150 - 75;
                 b.smoke(X + dx, Y + dy, 100, 4.0, 0.0, TWO_PI);
             }
             b.explosion(X, Y, 250, 5.0, 0.0, TWO_PI);
         }},
        {"mother-hen ship's last crack", MOTHER,
         [](Enemy& e) {
             // One stage short of the last, with few enough hit points for the next hit to bring
             // on the final crack. The explosion's Y - 10 follows from this stage, as the knock is
             // twice 5.
             static_cast<MotherEgg&>(e).crackStage = MotherEgg::LAST_CRACK - 1;
             e.hitPoints = 100;
             e.hit(500, 0);
         },
         [](Bursts& b) {
             // Whatever the hit draws before the explosion is drawn here too, in the same order;
             // leaving one out would shift the numbers the explosion gets.
             ScrambledInt::randomWord();  // the new key of the score the hit's 100 points change
             platform::rand();            // the atom's fall
             // Knocked up twice its old stage before it cracks.
             b.explosion(X, Y - 10, 200, 5.0, 0.0, TWO_PI);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(10);
        Enemy* enemy = addEnemy(c.make());
        enemy->setPosition(X, Y);
        for (int& chance : enemy->dropChance) chance = 0;
        // Seeded after the enemy is made, so draws in its constructor don't count; the same seed
        // before the reference starts both sides at the same number.
        platform::srand(99);
        if (c.end) {
            c.end(*enemy);
        } else {
            enemy->kill(0);
        }
        platform::srand(99);
        Bursts expected;
        c.expect(expected);
        EXPECT_TRUE(sameBursts(game().effects->children, expected));
    }
}

}  // namespace
