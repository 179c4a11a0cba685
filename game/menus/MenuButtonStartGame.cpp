/*
 * Replaces global->game with a new ContextGame and starts it; the pointer is null while the
 * constructor runs.
 */
#include "game/menus/MenuButtonStartGame.h"

#include "Global.h"
#include "game/play/ContextGame.h"

void MenuButtonStartGame::onClick()
{
    delete global->game;
    global->game = nullptr;
    global->game = new ContextGame();
    global->game->start();
}
