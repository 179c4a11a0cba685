/*
 * Fires zigzag volleys: the firepower picks a table row, and the base class sets the next fire
 * time and creates the shots through makeShot.
 */
#include "game/player/WeaponZigzag.h"

#include "Global.h"
#include "game/player/ShotZigzag.h"

#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// By firepower 0 to 8, 9 to 19, 20 and up.
const Volley VOLLEYS[Weapon::VOLLEY_ROWS] = {
    {{0, -20, 0.0, 100}},
    {{10, -8, 0.0, 100}},
    {{10, -8, 0.0, 100}, {0, -20, 0.0, 100}},
    {{10, -8, 0.0, 100}, {0, -20, 0.0, 200}},
    {{10, -8, 0.0, 250}},
    {{10, -8, 0.0, 200}, {0, -20, 0.0, 200}},
    {{20, 5, PI / 128, 150}, {0, -20, 0.0, 400}},
    {{20, 5, PI / 128, 200}, {0, -20, 0.0, 400}},
    {{20, 5, PI / 96, 50}, {10, -8, PI / 150, 250}, {0, -20, 0.0, 300}},
    {{20, 5, PI / 96, 100}, {10, -8, PI / 150, 250}, {0, -20, 0.0, 400}},
    {{20, 5, PI / 32, 400}, {10, -8, PI / 64, 300}, {0, -20, 0.0, 800}},
};

PlayerShot* makeShot(int player, double x, double y, double angle, int damage)
{
    return new ShotZigzag(player, x, y, angle, damage);
}

}  // namespace

WeaponZigzag::WeaponZigzag(int player) : Weapon(player, 0)
{
    // Replaces the base's interval of 0.0; 0.19 s allows about five volleys a second.
    fireInterval = FIRE_INTERVAL;
}

void WeaponZigzag::fire()
{
    // Firepower 12 uses row 9: the pair at 20 pixels, the pair at 10, then the centre shot, five
    // shots listed in that order.
    fireVolley(global->sndHalflife0040, VOLLEYS[volleyRow(firepower)], makeShot);
}
