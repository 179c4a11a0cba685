#include "game/player/BonusChickenLeg.h"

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
    spinSpeed = std::numbers::pi / 2.0 * platform::randFraction() - std::numbers::pi / 4.0;
}
