#include "game/effects/EngineFlame.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/effects/Smoke.h"
#include "game/play/ContextGame.h"

#include <numbers>

EngineFlame::EngineFlame() : Sprite(0.0, 0.0, nullptr)
{
}

void EngineFlame::update()
{
    if (!enabled) {
        return;
    }
    const int target = smoke ? 5 : targetSize;
    // Only the ships of a game switch the smoke on; it goes into that game's sparkles.
    if (smoke && global->saveData.safeDetail() == 1 && global->game != nullptr) {
        global->game->sparkles->children.append(new Smoke(x, y, 5, 3.0, std::numbers::pi / 2, std::numbers::pi));
    }
    if (size < target) {
        size++;
    } else if (size > target) {
        size--;
    }
    const int row = (vyn->frameCount & 1) != 0 ? rowLength : 0;
    pFrame = global->imgEngine->getSurf(size + row);
    Sprite::update();
}
