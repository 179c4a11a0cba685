/*
 * Flies a shot along a fixed angle with growing speed, leaving drawing, the screen check and hits
 * to the base update.
 */
#include "game/player/ShotCrystal.h"

#include "Global.h"

#include <cmath>

namespace {

constexpr int DOUBLE_FROM = 200;  // nominal damage
constexpr double ACCELERATION = 1.0;  // pixels per frame, per frame

}  // namespace

ShotCrystal::ShotCrystal(int player, double px, double py, double angle_, int nominal)
    : PlayerShot(player), angle(angle_)
{
    place(px, py, nominal, 1.0);
    pFrame = getSurfForAngle(angle, nominal < DOUBLE_FROM ? global->imgCrystal2 : global->imgCrystalDouble);
}

void ShotCrystal::update()
{
    // Raised before the move, so the steps are 1, 2, 3 pixels: 6 after three updates.
    speed += ACCELERATION;
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    PlayerShot::update();
}
