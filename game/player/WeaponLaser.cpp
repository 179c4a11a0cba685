#include "game/player/WeaponLaser.h"

WeaponLaser::WeaponLaser(int player) : Weapon(player, 0)
{
    fireInterval = FIRE_INTERVAL;
}
