// The in-game screen's frame.
#include "game/play/ContextGame.h"

#include "Global.h"
#include "engine/DebugFont.h"
#include "engine/ObjectList.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/effects/Background.h"
#include "game/enemies/Asteroid.h"
#include "game/menus/PauseScreen.h"
#include "game/play/Message.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

namespace {

// The formation's outermost slots turn the sway where they would pass these.
constexpr int SWAY_LEFT = 40;
constexpr int SWAY_RIGHT = 600;
constexpr int DEBUG_LINE_X = 240;
constexpr int DEBUG_LINE_Y = 20;
constexpr uint32_t WHITE = 0x00FFFFFF;
// Decorative fire asteroids cross the sky of the systems after this one.
constexpr int LAST_SYSTEM_WITHOUT_DECORATION = 7;
constexpr double DECORATION_BASE_SPEED = 4.0;   // pixels per frame
constexpr double DECORATION_SPEED_RANGE = 10.0;

}  // namespace

void ContextGame::update()
{
    StateMachine::update();
    Context::update();
    swayFormation();
    formationBox = EMPTY_FORMATION;
    measureShipDistance();
    updateLayers();
    addDecorativeAsteroids();
    noticeWaveEnd();
    checkPause();
    printDebugLine();
}

// The bounds come from the box of the previous frame; with no formation chicken alive
// they are -600 and 600.
void ContextGame::swayFormation()
{
    formationSway.min = SWAY_LEFT - formationBox.minX;
    formationSway.max = SWAY_RIGHT - formationBox.maxX;
    formationSway.next();
}

void ContextGame::measureShipDistance()
{
    if (countPlayersInPlay() != 2) {
        return;
    }
    const PlayerShip& left = *players[0]->ship;
    const PlayerShip& right = *players[1]->ship;
    const double d = std::hypot(left.x - right.x, left.y - right.y);
    if (d >= maxShipDistance) {
        maxShipDistance = d;
    }
}

// The order of the updates is the order of drawing, back to front.
void ContextGame::updateLayers()
{
    background->update();
    trails->update();
    enemyProjectiles->update();
    playerShots->update();
    bonuses->update();
    enemies->update();
    sparkles->update();
    players[0]->update();
    players[1]->update();
    effects->update();
    for (Message* line : messageLines) {
        line->update();
    }
    huds[0]->update();
    huds[1]->update();
}

// One on average every 50 frames in system 8, 33 in system 9 and 25 in system 10, from
// above and left of the screen, flying down to the right. Draws in this order: the
// chance, the size, y, x.
void ContextGame::addDecorativeAsteroids()
{
    if (system <= LAST_SYSTEM_WITHOUT_DECORATION) {
        return;
    }
    const int odds = 100 / (system - 6);
    if (platform::rand() % odds != 0) {
        return;
    }
    const int sizeLevel = 4 * (platform::rand() % 2) + 4;
    const double ay = platform::rand() % 480 - 640;
    const double ax = -(platform::rand() % 640);
    effects->children.append(new Asteroid(ax, ay, Asteroid::fire, sizeLevel, std::numbers::pi / 4.0,
                                          DECORATION_BASE_SPEED, DECORATION_SPEED_RANGE));
}

// Asking again in later frames does not restart the countdown: the state machine ignores
// a request for the state already pending.
void ContextGame::noticeWaveEnd()
{
    if (state == spawnWave && enemies->children.pHead == nullptr) {
        setState(waveCleared, WAVE_END_DELAY, false);
    }
}

void ContextGame::checkPause()
{
    if (vyn->pVynInput->keyPressed(VynInput::KEY_PAUSE)) {
        global->contextStack->push(newPauseScreen());
    }
}

void ContextGame::printDebugLine()
{
    if (vyn->debugLevel >= 1) {
        vyn->pDebugFont->print(vyn->pVynDraw->pBackSurface, DEBUG_LINE_X, DEBUG_LINE_Y,
                               Vyn::format("wave=%d stage=%d system=%d", wave, stage, system), WHITE);
    }
}
