/*
 * Throws a chicken leg in a random direction, lets the base bounce it and picks its picture from
 * the spin angle each frame. Taking it pays score and food before the base marks it dead.
 */
#include "game/player/BonusChickenLeg.h"

#include "Global.h"
#include "engine/Sound.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

// The draws in this order: direction, speed, spin, spin speed.
BonusChickenLeg::BonusChickenLeg(double x, double y) : Bonus(x, y, nullptr)
{
    const double a = 2.0 * std::numbers::pi * platform::randFraction();
    const double s = 10.0 * platform::randFraction();
    vx = s * std::cos(a);
    vy = s * std::sin(a);
    spin = 2.0 * std::numbers::pi * platform::randFraction();
    // Centred on zero: a fraction of 0 gives -pi/4, 0.5 gives no spin.
    spinSpeed = std::numbers::pi / 2.0 * platform::randFraction() - std::numbers::pi / 4.0;
}

void BonusChickenLeg::update()
{
    if (bounce(life, vx, vy, GRAVITY)) {
        spinSpeed = 0.0;
    }
    // A spin step is at most a quarter turn either way.
    constexpr double TWO_PI = 2.0 * std::numbers::pi;
    // As a step is less than a full turn, one correction brings the angle back into range: 6.2 +
    // 0.2 becomes about 0.12.
    spin += spinSpeed;
    if (spin >= TWO_PI) {
        spin -= TWO_PI;
    } else if (spin < 0.0) {
        spin += TWO_PI;
    }
    pFrame = getSurfForAngle(spin, global->imgChickenLegB);
    Sprite::update();
}

void BonusChickenLeg::collect(PlayerShip* ship)
{
    global->sndChomp->playAt(x, false);
    PlayerData& data = *global->game->players[ship->player];
    data.addScore(POINTS);
    data.addFood(1);
    Bonus::collect(ship);
}
