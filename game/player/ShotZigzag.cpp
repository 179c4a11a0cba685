/*
 * Moves a shot by a constant step, then lets the base update draw it and test for hits at the new
 * position.
 */
#include "game/player/ShotZigzag.h"

#include "Global.h"

#include <cmath>

namespace {

constexpr double DAMAGE_FACTOR = 1.25;
constexpr int MEDIUM_FROM = 200;  // nominal damage
constexpr int BIG_FROM = 400;

}  // namespace

ShotZigzag::ShotZigzag(int player, double px, double py, double angle_, int nominal)
    : PlayerShot(player), angle(angle_)
{
    // A nominal 100 becomes 125, and at difficulty 1 integer division leaves 62.
    place(px, py, nominal, DAMAGE_FACTOR);
    if (nominal >= BIG_FROM) {
        pFrame = global->imgZigzagBig;
    } else if (nominal >= MEDIUM_FROM) {
        pFrame = global->imgZigzag;
    } else {
        pFrame = global->imgZigzagSmall;
    }
}

void ShotZigzag::update()
{
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    PlayerShot::update();
}
