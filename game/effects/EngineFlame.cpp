#include "game/effects/EngineFlame.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/effects/Smoke.h"

#include <numbers>

// Only the in-game ships switch the smoke on, so a game always exists when it is needed;
// the in-game screen may not be part of every build of the game library yet.
#if __has_include("game/play/ContextGame.h")
#include "game/play/ContextGame.h"
#define PLUCK_HAVE_CONTEXT_GAME 1
#endif

EngineFlame::EngineFlame() : Sprite(0.0, 0.0, nullptr)
{
}

void EngineFlame::update()
{
    if (!enabled) {
        return;
    }
    const int target = smoke ? 5 : targetSize;
    if (smoke && global->saveData.safeDetail() == 1) {
#ifdef PLUCK_HAVE_CONTEXT_GAME
        if (global->game != nullptr) {
            global->game->sparkles.children.append(
                new Smoke(x, y, 5, 3.0, std::numbers::pi / 2, std::numbers::pi));
        }
#endif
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
