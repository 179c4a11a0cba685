/*
 * Flies an egg in a straight line and breaks it at the ground, with the current frame as the only
 * record of which phase it is in.
 */
#include "game/enemies/Egg.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/ScreenEdges.h"

#include <cmath>

namespace {

constexpr int WHOLE_FRAME = 0;
constexpr int FIRST_BREAKING_FRAME = 1;

}  // namespace

Egg::Egg(double px, double py, double angle, double speed)
{
    x = px;
    y = py;
    speed += VETERAN_SPEEDUP * gameDifficulty();
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
    pFrame = global->imgEgg->getSurf(WHOLE_FRAME);
}

bool Egg::isWhole() const
{
    return pFrame == global->imgEgg->getSurf(WHOLE_FRAME);
}

void Egg::update()
{
    // Drawn where it was; the breaking frames advance along their links and end the egg.
    Sprite::update();
    // False once a breaking frame is set, so a landed egg no longer moves.
    if (isWhole()) {
        x += vx;
        y += vy;
        // The landing height is not clamped: from 448 at 5 pixels a frame it breaks at 453.
        if (y > GROUND_Y) {
            global->sndFx11->playAt(x, false);
            pFrame = global->imgEgg->getSurf(FIRST_BREAKING_FRAME);
        } else if (isLeavingScreen(x, y, vx, vy)) {
            bDead = true;
        }
    }
    if (!isOnScreen(*this)) {
        bDead = true;
    }
}
