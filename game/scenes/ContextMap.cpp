#include "game/scenes/ContextMap.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/play/ContextGame.h"
#include "game/scenes/ContextIntro.h"

#include <algorithm>

int mapPlanetX[MAP_BODIES];

namespace {

constexpr double SCREEN_MIDDLE_X = 320.0;
constexpr double REST_Y = 240.0;  // the rest points lie half a body's height below it
constexpr double FLAME_BEHIND = 16.0;  // pixels behind the ship's centre
constexpr double FLAME_BELOW = 5.0;
constexpr int SHIP_FACING_RIGHT = 1;  // frame of the side view

int currentSystem()
{
    ASSERT(global->game!=NULL);
    return global->game->system;
}

}  // namespace

ContextMap::ContextMap() : background(true)
{
    static_assert(MAP_BODIES == INTRO_PLANETS);
    // The map and the intro share one scale.
    fillIntroPlanetX();
    std::copy(introPlanetX, introPlanetX + INTRO_PLANETS, mapPlanetX);
    bDead = true;
    fireAlsoEscapes = true;
    wipe = true;
    savedCameraX = START_CAMERA_X;
    speed = SPEED;
    setState(placing, 0.0, false);
}

PathPoint ContextMap::restPoint(int body)
{
    return {static_cast<double>(mapPlanetX[body]), global->imgPlanet->getSurf(body)->height / 2 + REST_Y};
}

void ContextMap::onStateChange()
{
    const int system = currentSystem();
    switch (state) {
    case placing: {
        const PathPoint from = system == 0 ? PathPoint{FIRST_START_X, FIRST_START_Y} : restPoint(system - 1);
        reset(from.x, from.y);
        setState(flying, REST_TIME, false);
        break;
    }
    case flying: {
        flame.targetSize = FLIGHT_FLAME;
        const PathPoint to = restPoint(system);
        // Both tangents are zero: a straight line.
        addMove(to.x, to.y, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
        break;
    }
    case arrived:
        flame.targetSize = 0;
        setState(over, REST_TIME, false);
        break;
    case over:
        finished = true;
        break;
    default:
        break;
    }
}

void ContextMap::onPathDone()
{
    setState(arrived, 0.0, false);
}

void ContextMap::update()
{
    StateMachine::update();
    Path::update();
    // The camera only ever moves right, keeping the ship at or left of the middle.
    if (Path::x - SCREEN_MIDDLE_X > vyn->cameraX) {
        vyn->cameraX = Path::x - SCREEN_MIDDLE_X;
    }
    background.update();
    Sprite sprite(0.0, BODY_Y, nullptr);
    for (int i = 0; i < MAP_BODIES; ++i) {
        sprite.x = mapPlanetX[i];
        sprite.pFrame = global->imgPlanet->getSurf(i);
        sprite.update();
    }
    flame.x = Path::x - FLAME_BEHIND;
    flame.y = Path::y + FLAME_BELOW;
    flame.update();
    sprite.x = Path::x;
    sprite.y = Path::y;
    sprite.pFrame = global->imgFighterSideview->getSurf(SHIP_FACING_RIGHT);
    sprite.update();
}
