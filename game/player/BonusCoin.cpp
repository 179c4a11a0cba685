#include "game/player/BonusCoin.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

// The draws in this order: direction (upward), speed, the frame of the spinning chain.
BonusCoin::BonusCoin(double x, double y) : Bonus(x, y, nullptr)
{
    const double a = -std::numbers::pi * platform::randFraction();
    const double s = 10.0 * platform::randFraction();
    vx = 0.5 * s * std::cos(a);
    vy = s * std::sin(a);
    SurfaceChain* chain = global->imgCoin;
    pFrame = chain->getSurf(platform::rand() % chain->count);
}
