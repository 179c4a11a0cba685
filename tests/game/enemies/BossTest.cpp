// The boss chicken, the big egg, the flying saucer and the mother-hen ship.
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/effects/Feather.h"
#include "game/enemies/BigEgg.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenBoss.h"
#include "game/enemies/Egg.h"
#include "game/enemies/EnemyShot.h"
#include "game/enemies/FlyingSaucer.h"
#include "game/enemies/MotherEgg.h"
#include "game/enemies/PathSegment.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"
#include "tests/support/ListItems.h"
#include "tests/support/EnemyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

// The helpers search the game's live lists on each call, so what they return describes that moment
// only. Take the vectors again after running frames, because a dead enemy is deleted by its list
// and an older vector may still hold its pointer.
class BossTest : public EnemyFixture {
protected:
    // A mother-hen ship at rest in the middle of the screen at a crack stage.
    MotherEgg* motherEggAt(int stage, int hitPoints)
    {
        auto* ship = addEnemy(new MotherEgg());
        ship->setPosition(320, 200);
        // The stage is written straight into the ship instead of being reached by hits, so none of
        // the earlier cracks' refills, bonuses or chickens are in the game when a test starts.
        ship->crackStage = stage;
        ship->hitPoints = hitPoints;
        // Drops the sounds recorded while the ship was set up, so that a test's own takeSounds()
        // returns only what its hit or update caused.
        takeSounds();
        return ship;
    }
    std::vector<Chicken*> chickens() const { return itemsOf<Chicken>(global->game->enemies->children); }
    std::vector<EnemyShot*> shots() const { return itemsOf<EnemyShot>(global->game->enemyProjectiles->children); }
    bool alive(const Enemy* enemy) const
    {
        // The pointer passed in is only compared, and bDead is read through the list's own entry.
        // It can therefore be called for an enemy that the list has already deleted, which counts
        // as not alive.
        for (Enemy* e : itemsOf<Enemy>(global->game->enemies->children)) {
            if (e == enemy) return !e->bDead;
        }
        return false;
    }
};

TEST_F(BossTest, TheMotherHenShipsFirstCrackRefillsItsHitPointsAndSendsOutRingC)
{
    newGameIn(10);
    MotherEgg* ship = motherEggAt(0, 300);
    ship->hit(500, 0);
    EXPECT_FALSE(ship->bDead);
    EXPECT_EQ(ship->crackStage, 1);
    // Damage beyond zero carries over into the next stage: 300 - 500 leaves -200, and the refill
    // of 10000 brings it to 9800, not to a full 10000.
    EXPECT_EQ(ship->hitPoints, 10000 + 300 - 500);
    EXPECT_EQ(ship->pFrame, global->imgMotherEgg->getSurf(1));
    // The second argument of hit() is the player who is paid, here player 0.
    EXPECT_EQ(player(0).score.get(), 100);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"play sfx/crack.wav"});
    ASSERT_EQ(countOf<BonusAtom>(game().bonuses->children), 1);
    // Five chickens from above the screen to a half circle of radius 100 below its middle,
    // where they hold their place.
    const std::vector<Chicken*> ring = chickens();
    // An assertion that ends the test, because the loop below indexes five entries.
    ASSERT_EQ(ring.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Steps of 45 degrees from 0 to 180. As y grows downwards, k = 0 is right of the ship at
        // (420, 200), k = 2 straight below it at (320, 300) and k = 4 left of it at (220, 200).
        const double t = k * PI / 4.0;
        // The start is spread four times as wide as the ring, from x 720 for k = 0 to x -80 for k
        // = 4, so the outer chickens come in from beyond the sides.
        EXPECT_NEAR(ring[k]->Sprite::x, 320 + 400 * std::cos(t), 1e-9);
        EXPECT_EQ(ring[k]->Sprite::y, -60.0);
        // Integer division, so each chicken gets 83.
        EXPECT_EQ(ring[k]->eggChance, 500 / 6);
        // The queue is read in flying order through pNext: a wait, the move to the ring, then the
        // hold. The casts are unchecked, so each pointer is tested for null before it is used.
        const auto* wait = ring[k]->firstSegment();
        ASSERT_NE(wait, nullptr);
        const auto* move = static_cast<PathSegment*>(wait->pNext);
        ASSERT_NE(move, nullptr);
        EXPECT_NEAR(move->end[0], 320 + 100 * std::cos(t), 1e-9);
        EXPECT_NEAR(move->end[1], 200 + 100 * std::sin(t), 1e-9);
        const auto* hold = static_cast<PathSegment*>(move->pNext);
        ASSERT_NE(hold, nullptr);
        EXPECT_EQ(hold->seconds, 10000.0);
    }
}

TEST_F(BossTest, EachCrackAddsMoreHitPointsAndTheRingsAccumulate)
{
    const struct Case {
        int from;
        // The refill grows by 5000 a stage: 10000 + 5000 * from.
        int refill;
        int chickens;
        std::vector<std::string> sounds;
    } cases[] = {
        {0, 10000, 5, {"play sfx/crack.wav"}},
        {1, 15000, 0, {"play sfx/crack.wav"}},
        {2, 20000, 14, {"play sfx/crack.wav"}},
        {3, 25000, 0, {"play sfx/crack.wav"}},
        {4, 30000, 21, {"play sfx/crack.wav"}},
        // The last crack explodes instead and sets it roaming.
        {5, 35000, 0, {"play sfx/gp82.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Each case has a new game, so the 14 and 21 chickens all come from the one crack under
        // test and are not left over from earlier ones.
        newGameIn(10);
        MotherEgg* ship = motherEggAt(c.from, 100);
        // The damage equals what is left. Exactly zero already counts as a crack, and with no
        // overshoot the hit points afterwards are the bare refill.
        ship->hit(100, 0);
        EXPECT_EQ(ship->crackStage, c.from + 1);
        EXPECT_EQ(ship->hitPoints, c.refill);
        EXPECT_EQ(int(chickens().size()), c.chickens);
        EXPECT_EQ(takeSounds(), c.sounds);
        // Only the step from stage 5 to 6 gives the ship a path; after the earlier cracks it stays
        // where it was put.
        EXPECT_EQ(ship->firstSegment() != nullptr, c.from == 5);
    }
    // Cracked six times, it can be destroyed.
    newGameIn(10);
    MotherEgg* ship = motherEggAt(6, 100);
    // The same hit that cracks the ship at stages 0 to 5 kills it at stage 6, where no refill
    // follows.
    ship->hit(100, 0);
    EXPECT_TRUE(ship->bDead);
}

TEST_F(BossTest, AtSaturnAndMarsItLeavesAfterItsSecondAndFourthCrack)
{
    // The cases sit on both sides of each limit: one crack and two in system 3, three and four in
    // system 6. System 10 shows that even five cracks do not drive the ship away there.
    const struct Case {
        int system;
        int cracks;
        bool leaves;
    } cases[] = {
        {3, 1, false}, {3, 2, true}, {6, 3, false}, {6, 4, true}, {10, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", " << c.cracks << " cracks");
        newGameIn(c.system);
        MotherEgg* ship = motherEggAt(0, 100);
        ship->setState(MotherEgg::roaming, 0.0, true);
        for (int i = 0; i < c.cracks; ++i) {
            // Every crack adds at least 10000 hit points, so they are set back to 100 each time;
            // otherwise the second hit of 100 would not crack the ship.
            ship->hitPoints = 100;
            ship->hit(100, 0);
        }
        EXPECT_EQ(ship->state, c.leaves ? MotherEgg::leaving : MotherEgg::roaming);
        EXPECT_EQ(ship->invulnerable, c.leaves);
    }
}

TEST_F(BossTest, LeavingItPaysAHundredAHitAndIsGoneWithoutAScore)
{
    newGameIn(3);
    // Stage 1 is one crack short of the limit in system 3, so the next hit is the one that turns
    // it to leaving.
    MotherEgg* ship = motherEggAt(1, 100);
    ship->setState(MotherEgg::roaming, 0.0, true);
    ship->hit(100, 0);
    ASSERT_EQ(ship->state, MotherEgg::leaving);
    const int hitPoints = ship->hitPoints;
    // As hard as a missile.
    for (int i = 0; i < 3; ++i) ship->hit(2500, 1);
    // Three hits of 2500 would take off 7500, but a leaving ship loses nothing, while the player
    // who fires is still paid 100 for each.
    EXPECT_EQ(ship->hitPoints, hitPoints);
    EXPECT_EQ(player(1).score.get(), 300);
    // Up and away to y -100.
    const int frames = framesUntil([&] { return !alive(ship); }, 1000);
    EXPECT_LT(frames, 1000);
    // Still only the 100 for the hit that cracked it, so flying away adds nothing for either
    // player.
    EXPECT_EQ(player(0).score.get(), 100);
    EXPECT_EQ(player(0).kills + player(1).kills, 0);
}

TEST_F(BossTest, DestroyedAtTheSunItPaysThePlayersInPlayForTheirLivesAndMissiles)
{
    // The sums are 100 for the hit, 25000 for each life, 10000 for each missile and 250000 for the
    // kill. The left player has 3 lives and 2 missiles, 75000 + 20000; the right has one of each,
    // 25000 + 10000. Only the kill is tripled on veteran, to 750000.
    const struct Case {
        const char* name;
        std::function<void(PlayerData& left, PlayerData& right)> setUp;
        int leftScore;
        int rightScore;
    } cases[] = {
        {"both in play", [](PlayerData&, PlayerData&) {}, 100 + 75000 + 20000 + 250000, 25000 + 10000},
        {"a player whose lives a partner carries gets nothing for them",
         [](PlayerData&, PlayerData& right) { right.lives.set(-1); }, 100 + 75000 + 20000 + 250000, 10000},
        {"an unsealed record's player gets no bonus", [](PlayerData&, PlayerData& right) { right.unsealed.set(1); },
         100 + 75000 + 20000 + 250000, 0},
        {"a player out of the game gets nothing",
         [](PlayerData&, PlayerData& right) { right.setState(PlayerData::out, 0.0, true); }, 100 + 75000 + 20000 + 250000, 0},
        {"on veteran the kill counts three times", [](PlayerData& left, PlayerData&) { left.difficulty.set(1); },
         100 + 75000 + 20000 + 750000, 25000 + 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(10);
        play(0);
        play(1);
        // No "first kill" for the two in this kill.
        game().firstKillOpen = false;
        player(0).missiles.set(2);
        player(1).lives.set(1);
        player(1).missiles.set(1);
        // Runs after the common values are set, so that a case can override them, such as the
        // right player's one life with -1.
        c.setUp(player(0), player(1));
        // Read after the case's own changes, since it is -1 in one case and 1 in the others; the
        // check below needs the value from just before the kill.
        const int rightLives = player(1).lives.get();
        MotherEgg* ship = motherEggAt(6, 100);
        ship->hit(100, 0);
        const std::vector<std::string> sounds = takeSounds();
        EXPECT_TRUE(ship->bDead);
        EXPECT_EQ(player(0).score.get(), c.leftScore);
        EXPECT_EQ(player(1).score.get(), c.rightScore);
        // The lives themselves are left as they were.
        EXPECT_EQ(player(0).lives.get(), 3);
        EXPECT_EQ(player(1).lives.get(), rightLives);
        EXPECT_EQ(sounds, std::vector<std::string>{"play sfx/fx113.wav"});
    }
}

TEST_F(BossTest, TheMotherHenShipFiresRingsThenAimedBursts)
{
    // Up to stage 4 a ring needs a frame divisible by 50. From stage 5 an aimed shot needs frame %
    // 4 == 0 and an even frame / 25: 4 / 25 = 0 and 52 / 25 = 2 fire, while 28 is divisible by 4
    // but 28 / 25 = 1 is odd.
    const struct Case {
        const char* name;
        int stage;
        int frame;  // the engine's frame counter
        bool playing;
        int shots;
        bool sound;
    } cases[] = {
        {"4 in a ring every 50 frames", 0, 100, true, 4, true},
        {"nothing between", 1, 101, true, 0, false},
        {"8 after the second crack", 2, 50, true, 8, true},
        {"16 after the fourth", 4, 150, true, 16, true},
        {"aimed every 4 frames of an even stretch of 25", 5, 4, true, 1, true},
        {"none in an odd stretch", 5, 28, true, 0, false},
        {"aimed at the last stage too", 6, 52, true, 1, true},
        {"with nobody to aim at only the sound", 5, 8, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(10);
        if (c.playing) play(0);
        MotherEgg* ship = motherEggAt(c.stage, 10000);
        // Set directly before update(), which takes its firing rhythm from this counter; no frame
        // is run in between that could move it on.
        vyn->frameCount = c.frame;
        ship->update();
        // The list must hold exactly one entry, so a ring of 16 shots makes its sound once and not
        // once for each shot.
        EXPECT_EQ(takeSounds() == std::vector<std::string>{"play sfx/laserLow.wav"}, c.sound);
        const std::vector<EnemyShot*> fired = shots();
        ASSERT_EQ(int(fired.size()), c.shots);
        if (c.stage >= 5 && c.shots == 1) {
            const PlayerShip& target = *player(0).ship;
            // The angle from the ship's place at (320, 200) to the player, which splits the speed
            // of 10 pixels a frame into vx and vy.
            const double aim = std::atan2(target.y - 200, target.x - 320);
            EXPECT_NEAR(fired[0]->vx, 10 * std::cos(aim), 1e-9);
            EXPECT_NEAR(fired[0]->vy, 10 * std::sin(aim), 1e-9);
            continue;
        }
        // Evenly spread at 5 pixels a frame.
        for (int k = 1; k < c.shots; ++k) {
            // atan2 jumps from PI to -PI, so a plain difference can be off by a full turn.
            // remainder() brings it back: from 180 to -90 degrees is -270, which becomes the true
            // step of 90.
            const double step = std::remainder(std::atan2(fired[k]->vy, fired[k]->vx) -
                                                   std::atan2(fired[k - 1]->vy, fired[k - 1]->vx),
                                               2 * PI);
            EXPECT_NEAR(step, 2 * PI / c.shots, 1e-9);
            EXPECT_NEAR(std::hypot(fired[k]->vx, fired[k]->vy), 5.0, 1e-9);
        }
    }
}

TEST_F(BossTest, TheFlyingSaucerFiresMoreOftenAndFliesFasterInLaterSystems)
{
    const struct Case {
        int system;
        int interval;  // frames
        double step;   // pixels a frame
    } cases[] = {{0, 15, 5.0}, {10, 5, 15.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        newGameIn(c.system);
        auto* saucer = addEnemy(new FlyingSaucer(-50, 100));
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"play sfx/hb12.wav loop"});
        std::vector<int> firing;
        std::vector<std::string> stop;
        // From x -50 to x 640 the slower saucer needs 690 / 5 = 138 frames, so 200 are enough for
        // it to leave. The loop ends early once the enemy list is empty.
        for (int frame = 0; frame < 200 && game().enemies->children.pHead != nullptr; ++frame) {
            const std::vector<std::string> events = run(1);
            if (frame == 0) {
                // The saucer's pointer is read in the first frame only, as the list deletes it
                // later in the loop.
                EXPECT_EQ(saucer->Sprite::x, -50.0 + c.step);
            }
            if (hasEvent(events, "play sfx/laserLow.wav")) firing.push_back(frame);
            if (hasEvent(events, "stop sfx/hb12.wav")) stop.push_back("stopped");
        }
        // Without this check the interval loop would pass with no shots at all; three shots give
        // two intervals to compare.
        ASSERT_GE(firing.size(), 3u);
        for (size_t i = 1; i < firing.size(); ++i) EXPECT_EQ(firing[i] - firing[i - 1], c.interval);
        // Gone past the right edge, without a score, and its hum with it.
        EXPECT_EQ(game().enemies->children.pHead, nullptr);
        // One entry means that the hum was stopped once, not again in later frames.
        EXPECT_EQ(stop, std::vector<std::string>{"stopped"});
        EXPECT_EQ(player(0).score.get(), 0);
    }
}

TEST_F(BossTest, TheHumIsPannedWhereTheSaucerIs)
{
    newGameIn(0);
    addEnemy(new FlyingSaucer(0, 100));
    int32_t pan = 0;
    global->sndHb12->dxSoundBuffer->getPan(&pan);
    // The pan follows the distance from the middle of the screen: x 0 is 320 pixels left of it and
    // gives -2500, and x 320 gives 0.
    EXPECT_EQ(pan, -2500);
    run(64);  // 5 pixels a frame: at x 320
    global->sndHb12->dxSoundBuffer->getPan(&pan);
    EXPECT_EQ(pan, 0);
}

TEST_F(BossTest, EveryHitOnTheBossChickenPaysFiftyAndAtHighDetailThrowsAFeather)
{
    const struct Case {
        const char* name;
        int detail;
        int damage;
        bool dead;
        int score;
        int feathers;
    } cases[] = {
        {"a hit", 1, 100, false, 50, 1},
        {"a hit at low detail", 0, 100, false, 50, 0},
        {"a hit that kills", 1, 8500, true, 55000 + 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(1);
        // The detail level is kept in the global save data and not in the game, so it has to be
        // set for each case and put back to 1 after the loop for the tests that follow.
        global->saveData.detail = c.detail;
        auto* boss = addEnemy(new ChickenBoss(320));
        boss->setPosition(320, 150);
        boss->hit(c.damage, 0);
        EXPECT_EQ(boss->bDead, c.dead);
        EXPECT_EQ(player(0).score.get(), c.score);
        EXPECT_EQ(countOf<Feather>(game().effects->children), c.feathers);
    }
    global->saveData.detail = 1;
}

// Each leg draws its offset from the boss, y first, then its own throw.
TEST_F(BossTest, ABossChickensEndScattersTwentyLegsAroundIt)
{
    newGameIn(1);
    auto* boss = addEnemy(new ChickenBoss(320));
    boss->setPosition(250, 150);
    // With both chances at 0 neither bonus takes part in the kill, and the first draw after
    // seeding belongs to the first leg.
    boss->dropChance[BONUS_ATOM] = boss->dropChance[BONUS_GIFT_BOX] = 0;
    platform::srand(31);
    std::vector<std::vector<double>> expected;
    for (int leg = 0; leg < ChickenBoss::LEGS; ++leg) {
        // Two statements fix the order of the draws, y before x. Each offset runs from -50 to 49.
        const double dy = platform::rand() % 100 - 50;
        const double dx = platform::rand() % 100 - 50;
        expected.push_back({250 + dx, 150 + dy});
        // Passes over the four draws that a new leg makes for itself; without them every leg after
        // the first would be predicted from the wrong draws.
        for (int own = 0; own < 4; ++own) platform::rand();
    }
    // The same seed again, so that kill() meets the very sequence that was just played through.
    platform::srand(31);
    boss->kill(0);
    std::vector<std::vector<double>> legs;
    for (const BonusChickenLeg* leg : itemsOf<BonusChickenLeg>(game().bonuses->children)) {
        legs.push_back({leg->x, leg->y});
    }
    // Compares the number of legs and their order as well as their places. The offsets are whole
    // numbers, so exact equality holds.
    EXPECT_EQ(legs, expected);
}

// An egg when the frame's draw % 10 is 0, wherever the boss is; the next draw is its speed.
TEST_F(BossTest, TheBossChickenLaysAnEggOneFrameInTenOnScreenOrNot)
{
    int laid = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        const double y = seed % 2 == 0 ? 150.0 : -100.0;  // on screen, or above it
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", y " << y);
        newGameIn(4);
        auto* boss = addEnemy(new ChickenBoss(200));
        boss->setPosition(200, y);  // at rest
        platform::srand(seed);
        // Plays the boss's two draws ahead of time, in the order update() makes them, and then
        // seeds again. In system 4 the speed is draw % 8 + 2, which is 2 to 9.
        const bool lays = platform::rand() % 10 == 0;
        const int speed = platform::rand() % (4 + 4) + 2;
        platform::srand(seed);
        const auto sounds = soundsOf([&] { boss->update(); });
        const std::vector<Egg*> eggs = itemsOf<Egg>(game().enemyProjectiles->children);
        ASSERT_EQ(eggs.size(), lays ? 1u : 0u);
        EXPECT_EQ(hasEvent(sounds, "play sfx/fx110.wav"), lays);
        if (!lays) continue;
        ++laid;
        EXPECT_EQ(eggs[0]->x, 200.0);
        EXPECT_EQ(eggs[0]->y, y);
        EXPECT_NEAR(eggs[0]->vx, 0.0, 1e-9);
        EXPECT_EQ(eggs[0]->vy, speed);
    }
    // Makes sure that at least one seed led to an egg; otherwise the checks on its place and speed
    // would never have run.
    EXPECT_GT(laid, 0);
}

TEST_F(BossTest, ABigEggHatchesAChickenOnlyWhenShotOnScreen)
{
    // The starts at 515 and 514 are one pixel apart to show that the limit is strict: after two
    // frames the first egg is past 520 and gone, while the second is still there.
    const struct Case {
        const char* name;
        double y;
        int frames;  // before the shot; -1: none
        bool gone;
        int score;
        bool hatched;
    } cases[] = {
        {"shot on screen", 200, 0, true, 1200, true},
        {"shot above the screen", -100, 0, true, 1200, false},
        {"falling past y 520", 515, 2, true, 0, false},
        {"at y 520", 514, 2, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(2);
        auto* egg = addEnemy(new BigEgg(320, c.y, 3));
        egg->eggChance = 200;
        // Does nothing for the two shot cases, whose frames are 0, so those eggs are hit exactly
        // where they were placed.
        run(c.frames);
        if (c.frames == 0) egg->hit(120, 0);
        const bool gone = !alive(egg);
        EXPECT_EQ(gone, c.gone);
        EXPECT_EQ(player(0).score.get(), c.score);
        const std::vector<Chicken*> hatched = chickens();
        ASSERT_EQ(hatched.size(), c.hatched ? 1u : 0u);
        if (c.hatched) {
            EXPECT_EQ(hatched[0]->Sprite::x, 320.0);
            EXPECT_EQ(hatched[0]->Sprite::y, 200.0);
            // Half of the 200 given to the egg above.
            EXPECT_EQ(hatched[0]->eggChance, 100);
            EXPECT_LT(hatched[0]->colour, 3);
        }
    }
}

}  // namespace
