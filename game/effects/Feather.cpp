#include "game/effects/Feather.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "platform/Random.h"

namespace {

// Half a pixel per frame toward standstill.
double slowDown(double v)
{
    if (v > 0) {
        v -= 0.5;
    }
    if (v < 0) {
        v += 0.5;
    }
    return v;
}

}  // namespace

Feather::Feather(double x, double y) : Sprite(x, y, nullptr)
{
    // The draws in this order: vx, vy, life, then the spin's start and direction.
    vx = platform::rand() % 20 - 10;
    vy = platform::rand() % 20 - 10;
    life = platform::rand() % 50 + 50;
    spin.init(0, 15, -1, 0);
}

void Feather::update()
{
    spin.next();
    pFrame = global->imgFeather->getSurf(spin.value / 2);
    vx = slowDown(vx);
    vy = slowDown(vy);
    x += vx;
    y += vy + 2.0;
    Sprite::update();
    life -= 1;
    if (life <= 0) {
        bDead = true;
    }
}
