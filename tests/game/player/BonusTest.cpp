#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/BonusCoin.h"
#include "game/player/BonusGiftBox.h"
#include "game/player/BonusRoastChicken.h"
#include "platform/Random.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using BonusTest = ScreenFixture;

constexpr unsigned SEED = 4711;
constexpr double PI = std::numbers::pi;

// The first draws after seeding, as fractions and as integers.
std::vector<int> draws(int count)
{
    platform::srand(SEED);
    std::vector<int> r;
    for (int i = 0; i < count; ++i) r.push_back(platform::rand());
    platform::srand(SEED);
    return r;
}

double fraction(int draw)
{
    return draw / 32768.0;
}

TEST_F(BonusTest, EachKindDrawsItsMotionInOrder)
{
    {
        const std::vector<int> r = draws(5);
        BonusChickenLeg leg(10, 20);
        const double a = 2 * PI * fraction(r[0]);
        const double s = 10 * fraction(r[1]);
        EXPECT_DOUBLE_EQ(leg.vx, s * std::cos(a));
        EXPECT_DOUBLE_EQ(leg.vy, s * std::sin(a));
        EXPECT_DOUBLE_EQ(leg.spin, 2 * PI * fraction(r[2]));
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
        const double a = -PI * fraction(r[0]);
        const double s = 10 * fraction(r[1]);
        EXPECT_DOUBLE_EQ(coin.vx, 0.5 * s * std::cos(a));
        EXPECT_DOUBLE_EQ(coin.vy, s * std::sin(a));
        EXPECT_LE(coin.vy, 0.0) << "thrown upward";
        EXPECT_EQ(coin.pFrame, global->imgCoin->getSurf(r[2] % global->imgCoin->count));
    }
    {
        const std::vector<int> r = draws(1);
        BonusAtom atom(10, 20, true);
        EXPECT_EQ(atom.vy, r[0] % 5 + 2);
        EXPECT_TRUE(atom.charity);
        EXPECT_TRUE(atom.teamplayEligible);
        EXPECT_EQ(atom.pFrame, global->imgAtom->getSurf(0));
    }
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

}  // namespace
