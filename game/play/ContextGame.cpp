/*
 * Sets up, starts and tears down a game, and answers questions about its players. The constructor
 * allocates the players, displays, sky, message lines and object lists, and the destructor deletes
 * them all, so their pointers stay valid for the whole life of the game. start() puts the game on
 * the stack and sets the wave driver going. clearLevel() then empties the lists between systems
 * without replacing them.
 */
#include "game/play/ContextGame.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/effects/Background.h"
#include "game/play/Message.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "platform/Random.h"

ContextGame::ContextGame() : formationSway(0, 80, -1, 0)
{
    wipe = true;
    escapeOpensQuitConfirm = true;
    for (int p = 0; p < PLAYERS; ++p) {
        players[p] = new PlayerData(p);
        huds[p] = new PlayerHud(p);
    }
    // The game's own sky does not follow the camera: its shake moves the camera.
    background = new Background(false);
    messageLines[0] = new Message(global->fontSmall, 125);
    messageLines[1] = new Message(global->fontBig, 150);
    messageLines[2] = new Message(global->fontSmall, 190);
    messageLines[3] = new Message(global->fontTiny, 465);
    enemies = new ObjectList();
    enemyProjectiles = new ObjectList();
    playerShots = new ObjectList();
    trails = new ObjectList();
    sparkles = new ObjectList();
    effects = new ObjectList();
    bonuses = new ObjectList();
    background->targetSpeed[1] = WARP_SPEED;
    fillWaveTitles(waveTitles);
}

ContextGame::~ContextGame()
{
    for (PlayerData* player : players) {
        delete player;
    }
    for (PlayerHud* hud : huds) {
        delete hud;
    }
    delete background;
    for (Message* line : messageLines) {
        delete line;
    }
    for (ObjectList* list : {enemies, enemyProjectiles, playerShots, trails, sparkles, effects, bonuses}) {
        delete list;
    }
}

void ContextGame::start()
{
    // Vertical sync is tied to the detail option: on only for high detail, value 1.
    vyn->pVynDraw->bUseVSync = global->saveData.safeDetail() == 1;
    global->contextStack->push(this);
    // With the mark set from the outset, the game does not stay open unless a player joins.
    finished = true;
    setState(nextWave, 0.0, false);
}

int ContextGame::countPlayersInPlay() const
{
    int count = 0;
    for (const PlayerData* player : players) {
        // Absent players and those who have joined but are out of play both count as 0 here.
        count += player->isInGame() ? 1 : 0;
    }
    return count;
}

int ContextGame::countPlayersJoined() const
{
    int count = 0;
    for (const PlayerData* player : players) {
        count += player->hasJoined() ? 1 : 0;
    }
    return count;
}

int ContextGame::randomPlayer() const
{
    const bool left = players[0]->isInGame();
    const bool right = players[1]->isInGame();
    if (left && right) {
        // A random number is drawn only when both are in play; a lone player is returned directly.
        return platform::rand() % 2;
    }
    if (left) {
        return 0;
    }
    // Callers must check for -1 before using the result as an index into players.
    return right ? 1 : -1;
}

void ContextGame::clearLevel()
{
    for (PlayerData* player : players) {
        // A player who is not in play keeps his state, so a new system does not bring him back.
        if (player->isInGame()) {
            player->setState(PlayerData::respawning, 0.0, false);
        }
    }
    // The enemies are left alone: the list is empty when a system ends.
    for (ObjectList* list : {enemyProjectiles, playerShots, bonuses, trails, sparkles, effects}) {
        list->children.deleteAll();
    }
    for (Message* line : messageLines) {
        line->clear();
    }
    // Only the per-system flag is reset here; the flags for the wave and for the whole game are
    // left as they are.
    missileUsedThisSystem = false;
}
