#include "game/player/BonusRoastChicken.h"

#include "Global.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

// The draws in this order: direction, speed.
BonusRoastChicken::BonusRoastChicken(double x, double y) : Bonus(x, y, global->imgRoastchicken)
{
    const double a = 2.0 * std::numbers::pi * platform::randFraction();
    const double s = 10.0 * platform::randFraction();
    vx = s * std::cos(a);
    vy = s * std::sin(a);
}
