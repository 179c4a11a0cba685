/*
 * Tests what a weapon fires at each firepower and how long it then waits. The fixture's volley()
 * puts the ship at a fixed point, calls fire(), reads the shots back from the game's list as
 * offsets from the ship and empties the list for the next volley. Whole vectors are compared, so
 * the order in which a weapon adds its shots counts as much as their values. The waiting time is
 * tested apart from this, with the game time set by hand.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/ShotCrystal.h"
#include "game/player/ShotLaser.h"
#include "game/player/ShotZigzag.h"
#include "game/player/Weapon.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double UP = -PI / 2;
// These three values index a player's weapons, and the table of intervals in the first test
// follows the same order.
constexpr int CRYSTAL = 0;
constexpr int ZIGZAG = 1;
constexpr int LASER = 2;

// One shot of a volley as the ship sees it: its offset, its heading (radians; beams have
// none) and the damage it does.
struct Shot {
    int dx;
    int dy;
    double angle;
    int damage;
    bool operator==(const Shot& o) const
    {
        // Headings come out of floating-point sums and may differ in the last digits, hence the
        // tolerance; the integers have to match exactly.
        return dx == o.dx && dy == o.dy && std::fabs(angle - o.angle) < 1e-12 && damage == o.damage;
    }
};
// GoogleTest prints the shots through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Shot& s)
{
    return out << "(" << s.dx << ", " << s.dy << ", " << s.angle << ", " << s.damage << ")";
}
constexpr double BEAM = 0.0;

class WeaponTest : public WorldFixture {
protected:
    // The volley a weapon fires at a firepower from a ship at (300, 300), taken out of
    // the shot list.
    std::vector<Shot> volley(int kind, int firepower)
    {
        PlayerData& p = player(0);
        p.ship->x = 300;
        p.ship->y = 300;
        Weapon& weapon = *p.weapons[kind];
        weapon.firepower = firepower;
        // fire() does not check the waiting time itself: tests call volley() repeatedly without
        // advancing the game time and still get full volleys.
        weapon.fire();
        std::vector<Shot> shots;
        for (ListItem* item = game().playerShots->children.pHead; item != nullptr; item = item->pNext) {
            auto* shot = static_cast<PlayerShot*>(item);
            // A shot that is neither a crystal nor a zigzag keeps this value, which lets beams
            // compare equal in a field they have no use for.
            double angle = BEAM;
            if (auto* crystal = dynamic_cast<ShotCrystal*>(shot)) angle = crystal->angle;
            if (auto* zigzag = dynamic_cast<ShotZigzag*>(shot)) angle = zigzag->angle;
            EXPECT_EQ(shot->player, 0);
            shots.push_back({int(shot->x) - 300, int(shot->y) - 300, angle, shot->damage});
        }
        game().playerShots->children.deleteAll();
        // Laser beams leave muzzle flashes among the sparkles when they are made, so that list is
        // emptied along with the shots.
        game().sparkles->children.deleteAll();
        return shots;
    }
};

TEST_F(WeaponTest, EachKindWaitsItsIntervalByGameTime)
{
    const double intervals[PlayerData::MAXWEAPONS] = {0.15, 0.19, 0.11};  // crystal, zigzag, laser
    for (int i = 0; i < PlayerData::MAXWEAPONS; ++i) {
        SCOPED_TRACE(i);
        Weapon& weapon = *player(1).weapons[i];
        EXPECT_EQ(weapon.player, 1);
        EXPECT_EQ(weapon.firepower, 0);
        EXPECT_EQ(weapon.fireInterval, intervals[i]);
        // The limit is inclusive: at 1.96 the weapon still has 0.04 to wait, and at exactly 2.0 it
        // may fire.
        weapon.nextFireTime = 2.0;
        game().elapsed = 1.96;
        EXPECT_FALSE(weapon.canFire());
        game().elapsed = 2.0;
        EXPECT_TRUE(weapon.canFire());
    }
}

TEST_F(WeaponTest, AVolleyPlaysTheKindsSoundAndSetsTheNextFireTime)
{
    const struct Case {
        int kind;
        const char* sound;
        double interval;
    } cases[] = {
        {CRYSTAL, "play sfx/tr3_239.wav", 0.15},
        {ZIGZAG, "play sfx/halflife_0040.wav", 0.19},
        {LASER, "play sfx/laser.wav", 0.11},
    };
    game().elapsed = 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        EXPECT_TRUE(hasEvent(soundsOf([&] { volley(c.kind, 0); }), c.sound));
        // The wait counts from the game time of the volley, so a crystal fired at 3.0 is next due
        // at 3.15.
        EXPECT_DOUBLE_EQ(player(0).weapons[c.kind]->nextFireTime, 3.0 + c.interval);
    }
}

TEST_F(WeaponTest, VolleysByKindAndFirepower)
{
    // Damages as done: the laser's four fifths and the zigzag's five quarters, truncated.
    const struct Case {
        int kind;
        int firepower;
        std::vector<Shot> shots;
    } cases[] = {
        {CRYSTAL, 0, {{0, -25, UP, 100}}},
        {CRYSTAL, 1, {{-8, -20, UP, 100}, {8, -20, UP, 100}}},
        {CRYSTAL, 3, {{0, -25, UP, 100}, {-8, -20, UP - PI / 20, 100}, {8, -20, UP + PI / 20, 100}}},
        {CRYSTAL, 4,
         {{-3, -22, UP - PI / 30, 100}, {3, -22, UP + PI / 30, 100}, {-8, -20, UP - PI / 10, 100},
          {8, -20, UP + PI / 10, 100}}},
        {CRYSTAL, 7,
         {{0, -25, UP, 100}, {-4, -22, UP - PI / 20, 200}, {4, -22, UP + PI / 20, 200},
          {-8, -20, UP - PI / 10, 100}, {8, -20, UP + PI / 10, 100}}},
        {CRYSTAL, 8,
         {{0, -25, UP, 200}, {-4, -22, UP - PI / 20, 200}, {4, -22, UP + PI / 20, 200},
          {-8, -20, UP - PI / 10, 100}, {8, -20, UP + PI / 10, 100}}},
        {CRYSTAL, 20,
         {{0, -25, UP, 300}, {-4, -22, UP - PI / 20, 300}, {4, -22, UP + PI / 20, 300},
          {-8, -20, UP - PI / 10, 300}, {8, -20, UP + PI / 10, 300}, {-12, 0, UP - PI / 4, 300},
          {12, 0, UP + PI / 4, 300}}},
        {ZIGZAG, 0, {{0, -20, UP, 125}}},
        {ZIGZAG, 4, {{-10, -8, UP, 312}, {10, -8, UP, 312}}},
        {ZIGZAG, 6, {{-20, 5, UP - PI / 128, 187}, {20, 5, UP + PI / 128, 187}, {0, -20, UP, 500}}},
        {ZIGZAG, 8,
         {{-20, 5, UP - PI / 96, 62}, {20, 5, UP + PI / 96, 62}, {-10, -8, UP - PI / 150, 312},
          {10, -8, UP + PI / 150, 312}, {0, -20, UP, 375}}},
        {ZIGZAG, 20,
         {{-20, 5, UP - PI / 32, 500}, {20, 5, UP + PI / 32, 500}, {-10, -8, UP - PI / 64, 375},
          {10, -8, UP + PI / 64, 375}, {0, -20, UP, 1000}}},
        {LASER, 0, {{0, -15, BEAM, 80}}},
        {LASER, 2, {{-12, 10, BEAM, 80}, {12, 10, BEAM, 80}, {0, -20, BEAM, 80}}},
        {LASER, 6, {{-12, 10, BEAM, 120}, {12, 10, BEAM, 120}, {0, -20, BEAM, 320}}},
        {LASER, 7, {{-12, 10, BEAM, 320}, {12, 10, BEAM, 320}}},
        {LASER, 9, {{-12, 10, BEAM, 320}, {12, 10, BEAM, 320}, {0, -20, BEAM, 160}}},
        {LASER, 20, {{-14, 10, BEAM, 640}, {14, 10, BEAM, 640}, {0, -20, BEAM, 640}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " firepower " << c.firepower);
        EXPECT_EQ(volley(c.kind, c.firepower), c.shots);
    }
}

TEST_F(WeaponTest, TheVolleysStayTheSameFromNineToNineteenAndFromTwentyOn)
{
    for (int kind : {CRYSTAL, ZIGZAG, LASER}) {
        SCOPED_TRACE(kind);
        const std::vector<Shot> nine = volley(kind, 9);
        // Firepower 8 has to differ, or the test would also pass if the change came earlier than
        // 9.
        EXPECT_NE(volley(kind, 8), nine);
        EXPECT_EQ(volley(kind, 19), nine);
        const std::vector<Shot> twenty = volley(kind, 20);
        EXPECT_NE(twenty, nine);
        // One value just past 20 and one far beyond it check that the volley stops growing and
        // that a high firepower still fires.
        EXPECT_EQ(volley(kind, 21), twenty);
        EXPECT_EQ(volley(kind, 50), twenty);
    }
}

}  // namespace
