/*
 * Fires crystal volleys: the firepower picks a row of the table, and the base class plays the
 * sound, sets the next fire time and turns the row into shots through makeShot.
 */
#include "game/player/WeaponCrystal.h"

#include "Global.h"
#include "game/player/ShotCrystal.h"

#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// By firepower 0 to 8, 9 to 19, 20 and up.
const Volley VOLLEYS[Weapon::VOLLEY_ROWS] = {
    {{0, -25, 0.0, 100}},
    {{8, -20, 0.0, 100}},
    {{0, -25, 0.0, 100}, {8, -20, 0.0, 100}},
    {{0, -25, 0.0, 100}, {8, -20, PI / 20, 100}},
    {{3, -22, PI / 30, 100}, {8, -20, PI / 10, 100}},
    {{0, -25, 0.0, 100}, {4, -22, PI / 20, 100}, {8, -20, PI / 10, 100}},
    {{0, -25, 0.0, 200}, {4, -22, PI / 20, 100}, {8, -20, PI / 10, 100}},
    {{0, -25, 0.0, 100}, {4, -22, PI / 20, 200}, {8, -20, PI / 10, 100}},
    {{0, -25, 0.0, 200}, {4, -22, PI / 20, 200}, {8, -20, PI / 10, 100}},
    {{0, -25, 0.0, 200}, {4, -22, PI / 20, 200}, {8, -20, PI / 10, 200}},
    {{0, -25, 0.0, 300}, {4, -22, PI / 20, 300}, {8, -20, PI / 10, 300}, {12, 0, PI / 4, 300}},
};

// Matches Weapon::MakeShot, so the base can create this kind's shots without knowing their class.
PlayerShot* makeShot(int player, double x, double y, double angle, int damage)
{
    return new ShotCrystal(player, x, y, angle, damage);
}

}  // namespace

WeaponCrystal::WeaponCrystal(int player) : Weapon(player, 0)
{
    fireInterval = FIRE_INTERVAL;
}

void WeaponCrystal::fire()
{
    // Firepower 4 gives two pairs and no centre shot: four crystals, the outer two leaning out by
    // 18 degrees.
    fireVolley(global->sndTr3239, VOLLEYS[volleyRow(firepower)], makeShot);
}
