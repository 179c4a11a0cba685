/*
 * Checks the pickups a player can collect: the random motion each is created with, how it falls,
 * bounces and disappears, and what it gives the player who takes it. Motion tests build a bonus
 * directly and call update(), or append it to the game's bonus list and run whole frames. Reward
 * tests set up players and the game clock, call collect(), then read counters, messages, sounds
 * and effects. Random results become predictable by seeding the generator just before the code
 * that draws from it, so the order of draws matters as much as the seed.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/BonusCoin.h"
#include "game/player/BonusGiftBox.h"
#include "game/player/BonusRoastChicken.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "platform/Random.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

class BonusTest : public WorldFixture {
protected:
    // Recognises a sparkle by its picture, not by its type: a sprite in the sparkle list counts
    // only while it shows the first frame of the smoke bubble chain. The caller therefore asks
    // straight after the pickup, before any frame is run.
    bool hasSparkle() const
    {
        for (ListItem* item = global->game->sparkles->children.pHead; item != nullptr; item = item->pNext) {
            const auto* sprite = dynamic_cast<const Sprite*>(item);
            if (sprite != nullptr && sprite->pFrame == global->imgSmokeBubble->getSurf(0)) return true;
        }
        return false;
    }
};

constexpr unsigned SEED = 4711;
constexpr double PI = std::numbers::pi;

// The first draws after seeding, as fractions and as integers.
std::vector<int> draws(int count)
{
    // Seeding twice is the point: the first pass records the coming numbers, the second rewinds
    // the generator so that the object built next draws exactly these. Anything that draws between
    // this call and the constructor would shift the whole sequence.
    platform::srand(SEED);
    std::vector<int> r;
    for (int i = 0; i < count; ++i) r.push_back(platform::rand());
    platform::srand(SEED);
    return r;
}

double fraction(int draw)
{
    // Maps a draw of 0 to 32767 onto 0 up to but not including 1; a draw of 16384 gives 0.5.
    return draw / 32768.0;
}

TEST_F(BonusTest, EachKindDrawsItsMotionInOrder)
{
    {
        // One number more than the constructor uses is recorded. The fifth is compared with the
        // next draw at the end of the block, which fails if the leg takes more or fewer than four.
        const std::vector<int> r = draws(5);
        BonusChickenLeg leg(10, 20);
        // The throw is drawn in polar form, first a direction within a full turn, then a speed
        // from 0 to just under 10. Swapping the two draws would keep the ranges but change every
        // velocity expected here.
        const double a = 2 * PI * fraction(r[0]);
        const double s = 10 * fraction(r[1]);
        EXPECT_DOUBLE_EQ(leg.vx, s * std::cos(a));
        EXPECT_DOUBLE_EQ(leg.vy, s * std::sin(a));
        EXPECT_DOUBLE_EQ(leg.spin, 2 * PI * fraction(r[2]));
        // Centred on zero, so a leg can turn either way by up to an eighth of a turn per frame; a
        // fraction of 0.5 gives no spin at all.
        EXPECT_DOUBLE_EQ(leg.spinSpeed, PI / 2 * fraction(r[3]) - PI / 4);
        EXPECT_EQ(leg.life, 0);
        EXPECT_FALSE(leg.teamplayEligible);
        EXPECT_EQ(platform::rand(), r[4]) << "four draws";
    }
    {
        const std::vector<int> r = draws(2);
        BonusRoastChicken roast(10, 20);
        const double a = 2 * PI * fraction(r[0]);
        const double s = 10 * fraction(r[1]);
        EXPECT_DOUBLE_EQ(roast.vx, s * std::cos(a));
        EXPECT_DOUBLE_EQ(roast.vy, s * std::sin(a));
        EXPECT_EQ(roast.pFrame, global->imgRoastchicken);
        EXPECT_EQ(roast.life, 0);
    }
    {
        const std::vector<int> r = draws(3);
        BonusCoin coin(10, 20);
        // The angle covers only the half turn from -PI to 0, where the sine is never positive. As
        // y grows downward, the coin starts upward or level. The horizontal part is halved as
        // well, which makes the throw steeper.
        const double a = -PI * fraction(r[0]);
        const double s = 10 * fraction(r[1]);
        EXPECT_DOUBLE_EQ(coin.vx, 0.5 * s * std::cos(a));
        EXPECT_DOUBLE_EQ(coin.vy, s * std::sin(a));
        EXPECT_LE(coin.vy, 0.0) << "thrown upward";
        // The third draw picks the starting frame, with the modulo keeping it inside the chain, so
        // coins need not all show the same picture.
        EXPECT_EQ(coin.pFrame, global->imgCoin->getSurf(r[2] % global->imgCoin->count));
    }
    {
        const std::vector<int> r = draws(1);
        BonusAtom atom(10, 20, true);
        // A whole-number falling speed from 2 to 6: a draw of 13 leaves 3 after the modulo and
        // gives 5.
        EXPECT_EQ(atom.vy, r[0] % 5 + 2);
        EXPECT_TRUE(atom.charity);
        EXPECT_TRUE(atom.teamplayEligible);
        EXPECT_EQ(atom.pFrame, global->imgAtom->getSurf(0));
    }
    // The generator is rewound for each colour, so every box gets the same fall speed, and only
    // the colour and the picture chosen by it differ.
    for (int colour = 0; colour < Global::GIFT_BOXES; ++colour) {
        const std::vector<int> r = draws(1);
        BonusGiftBox box(10, 20, colour);
        EXPECT_EQ(box.vy, r[0] % 5 + 2);
        EXPECT_EQ(box.colour, colour);
        EXPECT_TRUE(box.teamplayEligible);
        EXPECT_EQ(box.pFrame, global->imgGiftBox[colour]->getSurf(0));
        EXPECT_EQ(box.x, 10.0);
        EXPECT_EQ(box.y, 20.0);
    }
}


TEST_F(BonusTest, AtomsAndGiftBoxesFallDrawnWhereTheyWereAndAreGoneBelow500)
{
    auto* atom = new BonusAtom(100, 458, false);
    auto* box = new BonusGiftBox(200, 470, 1);
    // Fixed speeds replace the random ones, so that each position can be worked out by hand. The
    // atom is appended first and is therefore the head of the list until it is removed.
    atom->vy = 6;
    box->vy = 2;
    game().bonuses->children.append(atom);
    game().bonuses->children.append(box);
    DrawRecorder drawn;
    run(4);
    std::vector<int> atomY;
    std::vector<int> boxY;
    for (const platform::DrawFrame& f : drawn.frames()) {
        for (const Blit& b : blitsOf(f, "gfx/atom")) atomY.push_back(b.y);
        for (const Blit& b : blitsOf(f, "gfx/giftbox-green")) boxY.push_back(b.y);
    }
    // Each frame draws first and moves afterwards, so the first recorded position is the starting
    // one. After four frames the atom is drawn last at 476 but already stands at 458 + 4 * 6 =
    // 482.
    EXPECT_EQ(atomY, (std::vector<int>{458, 464, 470, 476}));
    EXPECT_EQ(boxY, (std::vector<int>{470, 472, 474, 476}));
    EXPECT_EQ(frameIndexes(blitsOf(drawn.last(), "gfx/atom")), std::vector<int>{1}) << "a looping chain";
    // At y 500 it is still there; past it, gone from the list, unpaid.
    run(3);
    // Three more steps of 6 take the atom from 482 to exactly 500, which is still allowed. The
    // next step reaches 506 and removes it, while the slower box is only at 486 and remains as
    // both head and tail.
    EXPECT_EQ(atom->y, 500.0);
    EXPECT_EQ(game().bonuses->children.pHead, atom);
    run(1);
    EXPECT_EQ(game().bonuses->children.pHead, box);
    EXPECT_EQ(game().bonuses->children.pTail, box);
    EXPECT_EQ(player(0).score.get(), 0);
}

TEST_F(BonusTest, CoinsBounceOffTheFloorAndTheSidesAndVanishAtTheFirstSlowContact)
{
    // Each row gives the state before one update and the velocity after it. The move comes first
    // and contact is judged at the new position, so 459 with a fall of 3 touches the floor at 462.
    // In the air 0.5 is added to the fall, but a floor contact adds none: 3 becomes exactly -1.5.
    // A rise of -3 that ends at 467 also becomes -1.5, because the bounce uses the size of the
    // speed and always points up.
    const struct Case {
        const char* name;
        double x, y, vx, vy;
        double vxAfter, vyAfter;
        bool gone;
    } cases[] = {
        {"falling in the air", 300, 400, 1, 2, 1, 2.5, false},
        {"a floor contact halves and turns the fall", 300, 459, 1, 3, 1, -1.5, false},
        {"a floor contact on the way up turns it up still", 300, 470, 1, -3, 1, -1.5, false},
        {"a slow floor contact", 300, 460.5, 1, 0.4, 1, 0.4, true},
        {"the right side turns it back", 639, 300, 2, 0, -2, 0.5, false},
        {"inside the right side it flies on", 636, 300, 2, 0, 2, 0.5, false},
        {"the left side turns it back", 1, 300, -2, 0, 2, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusCoin coin(c.x, c.y);
        coin.vx = c.vx;
        coin.vy = c.vy;
        coin.update();
        // The position is the plain sum in every row: a bounce changes the velocity but does not
        // push the coin back inside the field.
        EXPECT_DOUBLE_EQ(coin.x, c.x + c.vx);
        EXPECT_DOUBLE_EQ(coin.y, c.y + c.vy);
        EXPECT_DOUBLE_EQ(coin.vx, c.vxAfter);
        EXPECT_DOUBLE_EQ(coin.vy, c.vyAfter);
        EXPECT_EQ(coin.bDead, c.gone);
    }
}

TEST_F(BonusTest, LegsAndRoastChickensBounceThenLieTenToFiftyNineFrames)
{
    using Make = std::function<Bonus*(double, double)>;
    // Both kinds follow the same rules and differ here only in gravity, so one body of checks
    // serves them. A third kind would also need its own branch in the helpers below, which treat
    // whatever is not a leg as a roast chicken.
    const struct Kind {
        const char* name;
        Make make;
        double gravity;
    } kinds[] = {
        {"chicken leg", [](double x, double y) { return new BonusChickenLeg(x, y); }, 0.5},
        {"roast chicken", [](double x, double y) { return new BonusRoastChicken(x, y); }, 0.25},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Off the right side a leg flies on: no side turns it.
        std::unique_ptr<Bonus> bonus(k.make(700, 400));
        // The helpers capture the owning pointer by reference, so they keep working on the current
        // object after it is replaced further down.
        auto motion = [&](double vx, double vy) {
            if (auto* leg = dynamic_cast<BonusChickenLeg*>(bonus.get())) {
                leg->vx = vx;
                leg->vy = vy;
            } else {
                auto* roast = static_cast<BonusRoastChicken*>(bonus.get());
                roast->vx = vx;
                roast->vy = vy;
            }
        };
        auto speed = [&] {
            if (auto* leg = dynamic_cast<BonusChickenLeg*>(bonus.get())) return std::vector<double>{leg->vx, leg->vy};
            auto* roast = static_cast<BonusRoastChicken*>(bonus.get());
            return std::vector<double>{roast->vx, roast->vy};
        };
        auto life = [&] {
            if (auto* leg = dynamic_cast<BonusChickenLeg*>(bonus.get())) return leg->life;
            return static_cast<BonusRoastChicken*>(bonus.get())->life;
        };
        motion(3, 1);
        bonus->update();
        EXPECT_EQ(bonus->x, 703.0);
        EXPECT_EQ(speed(), (std::vector<double>{3, 1 + k.gravity})) << "in the air";
        // With a fall of 4 the move ends at 463, on the floor, and the speed becomes -2. No
        // gravity is added in that frame, so both kinds give the same result.
        bonus->y = 459;
        motion(3, 4);
        bonus->update();
        EXPECT_EQ(speed(), (std::vector<double>{3, -2})) << "a floor contact turns and halves the fall";
        // The first contact slower than half a pixel a frame: it lies still, for a
        // number of frames drawn at random.
        for (unsigned seed : {SEED, 1u, 8u, 21u}) {
            SCOPED_TRACE(seed);
            bonus.reset(k.make(700, 460));
            motion(3, 0.25);
            // Seeding has to wait until the bonus exists, because its constructor draws too. The
            // first number is read to predict the rest, then the generator is rewound so that
            // update() draws the same one; a draw of 123 would give 23 + 10 = 33 frames.
            platform::srand(seed);
            const int rest = platform::rand() % 50 + 10;
            platform::srand(seed);
            bonus->update();
            EXPECT_EQ(speed(), (std::vector<double>{0, 0}));
            EXPECT_EQ(life(), rest);
            const double restX = bonus->x;
            int frames = 0;
            // The limit of 100 lies above the longest rest of 59 frames, so a bonus that never
            // dies fails the comparison below instead of hanging the test.
            while (!bonus->bDead && frames < 100) {
                bonus->update();
                ++frames;
            }
            EXPECT_EQ(frames, rest);
            EXPECT_EQ(bonus->x, restX);
        }
        if (auto* leg = dynamic_cast<BonusChickenLeg*>(bonus.get())) {
            EXPECT_EQ(leg->spinSpeed, 0.0) << "it stops spinning";
        }
    }
}

TEST_F(BonusTest, ALegSpinsThroughItsRotationChain)
{
    BonusChickenLeg leg(300, 100);
    // Adding 0.3 gives 6.5, past a full turn of about 6.283, so the angle wraps to about 0.217.
    // Taking 0.5 off then gives about -0.283, which wraps the other way to 6.0.
    leg.spin = 6.2;
    leg.spinSpeed = 0.3;
    leg.update();
    EXPECT_NEAR(leg.spin, 6.5 - 2 * PI, 1e-12);
    EXPECT_EQ(leg.pFrame, getSurfForAngle(leg.spin, global->imgChickenLegB));
    leg.spinSpeed = -0.5;
    leg.update();
    EXPECT_NEAR(leg.spin, 6.0, 1e-12) << "brought back into one turn";
}

TEST_F(BonusTest, EachKindsEffectOnItsCollector)
{
    using Make = std::function<Bonus*()>;
    // The fields up to the game system set the scene; those from `taken` on are what collecting
    // must leave behind. Messages are listed in the order they appear, and a null sound means that
    // nothing at all may be heard.
    const struct Case {
        const char* name;
        Make make;
        int firepower;
        int treasure;
        int system;
        bool taken;
        int score;
        int food;
        int treasureAfter;
        int firepowerAfter;
        int weapon;
        std::vector<std::string> messages;
        const char* sound;
        bool sparkle;
    } cases[] = {
        {"chicken leg", [] { return new BonusChickenLeg(200, 300); }, 0, 0, 0, true, 250, 1, 0, 0, 0, {},
         "play sfx/chomp.wav", false},
        {"coin", [] { return new BonusCoin(200, 300); }, 0, 0, 0, true, 1750, 0, 1, 0, 0, {}, "play sfx/coinbnce.wav",
         true},
        {"the hundredth coin", [] { return new BonusCoin(200, 300); }, 0, 99, 0, true, 1750 + 75000, 0, 0, 0, 0,
         {"treasure"}, "play sfx/coinbnce.wav", true},
        {"roast chicken", [] { return new BonusRoastChicken(200, 300); }, 0, 0, 0, true, 10000, 10, 0, 0, 0,
         {"appetite"}, "play sfx/toon40.wav", false},
        {"atom", [] { return new BonusAtom(200, 300, false); }, 5, 0, 0, true, 6000, 0, 0, 6, 0, {"firepower"},
         "play sfx/fanfare.wav", true},
        {"charity atom below 3", [] { return new BonusAtom(200, 300, true); }, 2, 0, 0, true, 3000, 0, 0, 3, 0,
         {"firepower"}, "play sfx/fanfare.wav", true},
        {"charity atom at 3: refused", [] { return new BonusAtom(200, 300, true); }, 3, 0, 0, false, 0, 0, 0, 3, 0, {},
         nullptr, false},
        {"red gift box: the crystal in use gains one", [] { return new BonusGiftBox(200, 300, 0); }, 4, 0, 0, true,
         5000 + 2000, 0, 0, 5, 0, {"firepower", "weapon"}, "play sfx/gpbleep.wav", true},
        {"green gift box in system 3: the zigzag", [] { return new BonusGiftBox(200, 300, 1); }, 4, 0, 3, true, 8000,
         0, 0, 4, 1, {"weapon"}, "play sfx/gpbleep.wav", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        PlayerData& p = play(1);
        game().system = c.system;
        game().elapsed = 12.5;
        p.weapon->firepower = c.firepower;
        p.treasure.set(c.treasure);
        // The bonus is never put into the game's list: collect() only marks it dead, and this
        // pointer frees it. That keeps it readable for the checks.
        std::unique_ptr<Bonus> bonus(c.make());
        const auto sounds = soundsOf([&] { bonus->collect(p.ship.get()); });
        EXPECT_EQ(bonus->bDead, c.taken);
        // The pickup time is taken from the game clock. A refused atom must leave it alone, or it
        // could later count towards teamplay.
        EXPECT_EQ(p.lastPickUpTime, c.taken ? 12.5 : 0.0);
        EXPECT_EQ(p.score.get(), c.score);
        EXPECT_EQ(p.food.get(), c.food);
        EXPECT_EQ(p.treasure.get(), c.treasureAfter);
        EXPECT_EQ(p.weapon->firepower, c.firepowerAfter);
        EXPECT_EQ(p.weapon, p.weapons[c.weapon].get());
        EXPECT_EQ(messageTitles(1), c.messages);
        // The right player collects, so the left one's display must stay empty.
        EXPECT_EQ(messageTitles(0), std::vector<std::string>{});
        if (c.sound != nullptr) {
            EXPECT_TRUE(hasEvent(sounds, c.sound));
        } else {
            EXPECT_EQ(sounds, std::vector<std::string>{});
        }
        EXPECT_EQ(hasSparkle(), c.sparkle);
    }
}

TEST_F(BonusTest, TeamplayForPowerUpsOfBothPlayersWithinAQuarterSecondFarApart)
{
    using Make = std::function<Bonus*()>;
    const Make coin = [] { return new BonusCoin(200, 300); };
    const Make atom = [] { return new BonusAtom(200, 300, false); };
    const Make box = [] { return new BonusGiftBox(200, 300, 2); };
    const struct Case {
        const char* name;
        int firstPlayer;
        Make first;
        Make second;  // taken by the other player, `gap` seconds later
        double gap;
        double distance;
        bool bothInPlay;
        bool teamplay;
    } cases[] = {
        {"a coin, then an atom 0.2 s later", 0, coin, atom, 0.2, 100.0, true, true},
        {"the right player first, then a gift box", 1, coin, box, 0.2, 100.0, true, true},
        {"two coins", 0, coin, coin, 0.2, 100.0, true, false},
        {"the atom first: the later one must be eligible", 0, atom, coin, 0.2, 100.0, true, false},
        {"a quarter second apart", 0, coin, atom, 0.25, 100.0, true, false},
        {"never more than 64 pixels apart", 0, coin, atom, 0.2, 64.0, true, false},
        {"one player in play", 0, coin, atom, 0.2, 100.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        const int second = 1 - c.firstPlayer;
        play(c.firstPlayer);
        if (c.bothInPlay) {
            play(second);
        } else {
            // The absent partner still has a ship and collects with it below, so the player's
            // state alone is what prevents the teamplay.
            player(second).setState(PlayerData::out, 0.0, false);
        }
        game().maxShipDistance = c.distance;
        game().elapsed = 20.0;
        std::unique_ptr<Bonus> a(c.first());
        a->collect(player(c.firstPlayer).ship.get());
        game().elapsed += c.gap;
        std::unique_ptr<Bonus> b(c.second());
        b->collect(player(second).ship.get());
        for (int p = 0; p < 2; ++p) {
            const std::vector<std::string> titles = messageTitles(p);
            // Counted by title because the pickups add messages of their own. Both players get the
            // teamplay message, whichever of them was second.
            EXPECT_EQ(std::count(titles.begin(), titles.end(), "teamplay"), c.teamplay ? 1 : 0) << p;
        }
        if (c.teamplay) {
            EXPECT_EQ(player(0).lastPickUpTime, 0.0) << "the pair counts once";
            // Another power-up of the right player at once is no new pair.
            std::unique_ptr<Bonus> third(atom());
            // The clock has not moved, so the left player's pickup would still be recent enough if
            // its time had not been cleared.
            third->collect(player(1).ship.get());
            const std::vector<std::string> titles = messageTitles(1);
            EXPECT_EQ(std::count(titles.begin(), titles.end(), "teamplay"), 1);
        }
    }
}

// A gift box falls onto the left player's ship; the display shows its message.
TEST_F(BonusTest, AGiftBoxFallsOntoAShipAndItsMessageShows)
{
    PlayerData& p = play(0);
    PlayerShip& ship = *p.ship;
    // Placing the ship at its target keeps it from travelling there during the test, so the box
    // has a fixed distance to fall.
    ship.y = ship.targetY;  // standing at (214, 400)
    game().huds[0]->hidden = false;
    game().huds[0]->slide = 0;
    auto* box = new BonusGiftBox(214, 300, 2);
    box->vy = 4;
    game().bonuses->children.append(box);
    DrawRecorder drawn;
    const int frames = framesUntil([&] { return !messageTitles(0).empty(); }, 60);
    EXPECT_EQ(p.weapon, p.weapons[2].get()) << "the laser";
    EXPECT_EQ(messageTitles(0), std::vector<std::string>{"weapon"});
    EXPECT_EQ(p.score.get(), 2000);
    // 100 pixels at 4 per frame make 25 frames; the tolerance allows for the two touching before
    // or after their positions coincide.
    EXPECT_NEAR(frames, (400 - 300) / 4, 3);
    run(12);  // slid in, and the score counted up
    const std::vector<platform::DrawRecord> lines = printsOf(drawn.last(), "system/myriad9pt");
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "weapon");
    EXPECT_EQ((Point{lines[0].x, lines[0].y}), (Point{2, 36}));
    EXPECT_EQ(lines[1].text, "2,000");
    std::vector<platform::DrawRecord> score = printsOf(drawn.last(), "system/alphabet-s");
    ASSERT_FALSE(score.empty());
    EXPECT_EQ(score[0].text, "2,000");
}

}  // namespace
