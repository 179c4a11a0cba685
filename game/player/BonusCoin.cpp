#include "game/player/BonusCoin.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "engine/Sound.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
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

// It never lies still: the first floor contact slower than half a pixel a frame ends it.
// The screen's sides turn it back.
void BonusCoin::update()
{
    x += vx;
    y += vy;
    if (y > FLOOR_Y) {
        if (std::fabs(vy) < SLOWEST_BOUNCE) {
            bDead = true;
        } else {
            vy = -0.5 * std::fabs(vy);
        }
    } else {
        vy += GRAVITY;
    }
    if (x < 0.0) {
        vx = std::fabs(vx);
    }
    if (x > RIGHT_EDGE) {
        vx = -std::fabs(vx);
    }
    Sprite::update();
}

void BonusCoin::collect(PlayerShip* ship)
{
    PlayerData& data = *global->game->players[ship->player];
    data.addScore(POINTS);
    data.addTreasure(1);
    sparkle();
    global->sndCoinbnce->playAt(x, false);
    Bonus::collect(ship);
}
