#include "game/enemies/EnemyShot.h"

#include "Global.h"
#include "game/enemies/ScreenEdges.h"

#include <cmath>

EnemyShot::EnemyShot(double px, double py, double angle, double speed)
{
    x = px;
    y = py;
    speed += VETERAN_SPEEDUP * gameDifficulty();
    pFrame = getSurfForAngle(angle, global->imgZigzagPurple);
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
}

// Drawn at its new position, also in the frame in which it leaves.
void EnemyShot::update()
{
    x += vx;
    y += vy;
    if (!isOnScreen(*this)) {
        bDead = true;
    }
    Sprite::update();
}
