#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/Weapon.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using WeaponTest = WorldFixture;

TEST_F(WeaponTest, EachKindWaitsItsIntervalByGameTime)
{
    const double intervals[PlayerData::MAXWEAPONS] = {0.15, 0.19, 0.11};  // crystal, zigzag, laser
    for (int i = 0; i < PlayerData::MAXWEAPONS; ++i) {
        SCOPED_TRACE(i);
        Weapon& weapon = *player(1).weapons[i];
        EXPECT_EQ(weapon.player, 1);
        EXPECT_EQ(weapon.firepower, 0);
        EXPECT_EQ(weapon.fireInterval, intervals[i]);
        weapon.nextFireTime = 2.0;
        game().elapsed = 1.96;
        EXPECT_FALSE(weapon.canFire());
        game().elapsed = 2.0;
        EXPECT_TRUE(weapon.canFire());
    }
}

}  // namespace
