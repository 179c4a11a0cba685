// The wave driver: the in-game screen's states from a game's start to its end. Each state
// does its work once, as it is entered, and schedules the next one; a countdown runs only
// while the game is the top screen, so time under the map, a cut-scene or the pause screen
// does not count.
#include "game/play/ContextGame.h"

#include "Global.h"
#include "engine/Sound.h"
#include "game/core/ContextManager.h"
#include "game/effects/Background.h"
#include "game/menus/MenuButtonHallOfFame.h"
#include "game/play/Message.h"
#include "game/play/SolarSystem.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerShip.h"
#include "game/scenes/ContextEnding.h"
#include "game/scenes/ContextMap.h"
#include "game/scenes/ContextStory.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/Cutscenes.h"

namespace {

// Seconds of game time between the states.
constexpr double ANNOUNCE_DELAY = 1.0;  // from the previous wave's end to the announcement
constexpr double SPAWN_DELAY = 1.0;     // from the announcement to the enemies
constexpr double APPROACH_DELAY = 3.0;  // from the system's map and cut-scene to the approach
constexpr double FIRST_WAVE_DELAY = 3.0;  // from the approach to the system's first wave
constexpr double WARP_TIME = 3.0;         // from a system's end to the next one
constexpr double VICTORY_TIME = 10.0;     // from the last system's end to the game's end
constexpr double GAME_OVER_TIME = 5.0;

constexpr double TITLE_TIME = 2.0;  // seconds each announcement line shows

enum Line { LINE_1 = 0, LINE_2 = 1, LINE_3 = 2 };

}  // namespace

void ContextGame::onStateChange()
{
    switch (state) {
    case nextWave:
        enterNextWave();
        break;
    case announceWave:
        announce();
        break;
    case spawnWave:
        // The game frame ends the wave once the enemy list is empty.
        spawnEnemies();
        break;
    case waveCleared:
        awardWaveBonuses();
        setState(stage == BOSS_STAGE ? systemClear : nextWave, 0.0, false);
        break;
    case systemIntro:
        openSystem();
        break;
    case approach:
        approachSystem();
        break;
    case systemClear:
        clearSystem();
        break;
    case gameOver:
        messageLines[LINE_2]->set("game over!", 4.0, 1);
        global->sndBonewah->play(false);
        setState(gameEnd, GAME_OVER_TIME, false);
        break;
    case gameEnd:
        endGame();
        break;
    default:
        break;
    }
}

void ContextGame::enterNextWave()
{
    ++wave;
    stage = (wave - 1) % STAGES;
    system = (wave - 1) / STAGES;
    if (stage == 0) {
        setState(systemIntro, 0.0, false);
    } else {
        setState(announceWave, ANNOUNCE_DELAY, false);
    }
}

void ContextGame::announce()
{
    const WaveTitle& title = waveTitles[wave];
    background->targetSpeed[1] = title.backgroundSpeed;
    for (PlayerData* player : players) {
        if (player->isInGame()) {
            player->ship->setEngineSmoke(false);
        }
    }
    messageLines[LINE_1]->set(title.text1, TITLE_TIME, title.blink1);
    messageLines[LINE_2]->set(title.text2, TITLE_TIME, title.blink2);
    messageLines[LINE_3]->set(title.text3, TITLE_TIME, title.blink3);
    prepareWave();
    setState(spawnWave, SPAWN_DELAY, false);
}

// The map is pushed above the cut-scene, so it shows first while the cut-scene's music
// already plays under it; the approach counts only once both have gone.
void ContextGame::openSystem()
{
    global->contextStack->push(newSystemCutscene(system));
    global->contextStack->push(new ContextMap());
    clearLevel();
    setState(approach, APPROACH_DELAY, false);
}

void ContextGame::approachSystem()
{
    messageLines[LINE_1]->set("on approach to", TITLE_TIME, 0);
    messageLines[LINE_2]->set(planetNames[system], TITLE_TIME, 0);
    setHudsHidden(false);
    global->sndGasengstop->play(false);
    setState(announceWave, FIRST_WAVE_DELAY, false);
}

void ContextGame::clearSystem()
{
    global->sndGasengstart->play(false);
    if (system == LAST_SYSTEM) {
        messageLines[LINE_2]->set("oh yeah!", 4.0, 1);
        messageLines[LINE_3]->set("die, egg!", 3.0, 1);
        global->sndHohwin->play(false);
    } else {
        messageLines[LINE_2]->set("system clear!", 2.5, 0);
        messageLines[LINE_3]->set("prepare for warp", 2.5, 2);
    }
    background->targetSpeed[1] = WARP_SPEED;
    setHudsHidden(true);
    for (PlayerData* player : players) {
        if (player->isInGame()) {
            player->ship->setEngineSmoke(true);
        }
    }
    if (system < LAST_SYSTEM) {
        setState(nextWave, WARP_TIME, false);
    } else {
        gameWon = true;
        setState(gameEnd, VICTORY_TIME, false);
    }
}

// The screens come up top first: the story and the ending after a won game, the game-over
// scene, the hall of fame; the finished game is popped when it is on top again.
void ContextGame::endGame()
{
    finished = true;
    MenuButtonHallOfFame::showHallOfFame();
    global->contextStack->push(newGameOverScene());
    if (gameWon) {
        global->contextStack->push(new ContextEnding());
        global->contextStack->push(new ContextStory());
    }
}

void ContextGame::setHudsHidden(bool hidden)
{
    for (PlayerHud* hud : huds) {
        hud->hidden = hidden;
    }
}
