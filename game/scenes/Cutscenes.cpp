/*
 * Maps a system index to its scene and assembles the game-over scene from a plain Cutscene.
 * Building a scene already installs and starts its music, so call these when the scene is about to
 * be shown, not ahead of time.
 */
#include "game/scenes/Cutscenes.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "engine/Sprite.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/scenes/CutsceneCop.h"
#include "game/scenes/CutsceneSaucer.h"
#include "game/scenes/CutsceneSigns.h"
#include "game/scenes/CutsceneStart.h"
#include "game/scenes/FighterGameOver.h"

Cutscene* newSystemCutscene(int system)
{
    ASSERT(system>=0 && system<CUTSCENE_SYSTEMS);
    switch (system) {
    case 0:
        return new CutsceneStart();
    case 1:
        return new CutsceneSaucerLight();
    case 2:
        return new CutsceneTrafficLight();
    case 3:
        return new CutsceneGasPump();
    case 4:
        return new CutsceneArrowSign();
    case 5:
        return new CutsceneBeltSign();
    case 6:
        return new CutsceneSpeedLimit();
    case 7:
        return new CutsceneStopSign();
    case 8:
        return new CutsceneCopBillboard();
    case 9:
        return new CutsceneCopChase();
    // Stands for index 10, the last one the assertion lets through.
    default:
        return new CutsceneCopCursing();
    }
}

Cutscene* newGameOverScene()
{
    auto* scene = new Cutscene();
    scene->escapable = false;
    scene->children.append(new Sprite(320, 240, global->imgBurgerjoint->getSurf(0)));
    for (int p = 0; p < ContextGame::PLAYERS; ++p) {
        if (global->game->players[p]->hasJoined()) {
            // The ships must stay the last children, because a FighterGameOver ends the scene when
            // its path is done and nothing follows it in the list.
            scene->children.append(new FighterGameOver(p));
        }
    }
    return scene;
}
