#include "game/player/WeaponZigzag.h"

WeaponZigzag::WeaponZigzag(int player) : Weapon(player, 0)
{
    fireInterval = FIRE_INTERVAL;
}
