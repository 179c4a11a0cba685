/*
 * Fires laser volleys: the firepower picks a table row, and the base class sets the next fire time
 * and creates the beams through makeShot.
 */
#include "game/player/WeaponLaser.h"

#include "Global.h"
#include "game/player/ShotLaser.h"

#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// By firepower 0 to 8, 9 to 19, 20 and up; every beam goes straight up.
const Volley VOLLEYS[Weapon::VOLLEY_ROWS] = {
    {{0, -15, 0.0, 100}},
    {{8, -8, 0.0, 100}},
    {{12, 10, 0.0, 100}, {0, -20, 0.0, 100}},
    {{12, 10, 0.0, 100}, {0, -20, 0.0, 200}},
    {{12, 10, 0.0, 200}, {0, -20, 0.0, 100}},
    {{12, 10, 0.0, 200}, {0, -20, 0.0, 200}},
    {{12, 10, 0.0, 150}, {0, -20, 0.0, 400}},
    {{12, 10, 0.0, 400}},
    {{12, 10, 0.0, 400}, {0, -20, 0.0, 100}},
    {{12, 10, 0.0, 400}, {0, -20, 0.0, 200}},
    {{14, 10, 0.0, 800}, {0, -20, 0.0, 800}},
};

PlayerShot* makeShot(int player, double x, double y, double angle, int damage)
{
    return new ShotLaser(player, x, y, angle, damage);
}

}  // namespace

WeaponLaser::WeaponLaser(int player) : Weapon(player, 0)
{
    // Replaces the base's interval of 0.0; 0.11 s allows about nine volleys a second.
    fireInterval = FIRE_INTERVAL;
}

void WeaponLaser::fire()
{
    // Firepower 7 gives just the pair at -12 and +12; firepower 8 adds the centre beam again.
    fireVolley(global->sndLaser, VOLLEYS[volleyRow(firepower)], makeShot);
}
