/*
 * Builds a menu screen with the main menu's decoration and a single button, which finishes it and
 * so uncovers the game.
 */
#include "game/menus/PauseScreen.h"

#include "Global.h"
#include "game/core/Context.h"
#include "game/menus/MenuButtonCloseContext.h"
#include "game/menus/MenuScreens.h"

Context* newPauseScreen()
{
    Context* screen = newMenuScreen(global->mainMenu);
    screen->bDead = true;
    addTitle(screen, 320, 230, "the game is paused");
    screen->children.append(new MenuButtonCloseContext(nullptr, 320, 430, "resume", "return to game"));
    return screen;
}
