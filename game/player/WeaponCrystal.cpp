#include "game/player/WeaponCrystal.h"

WeaponCrystal::WeaponCrystal(int player) : Weapon(player, 0)
{
    fireInterval = FIRE_INTERVAL;
}
