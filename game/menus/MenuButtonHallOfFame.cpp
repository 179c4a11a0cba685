/*
 * A click goes through the static showHallOfFame, so other code can open the same screen without a
 * button.
 */
#include "game/menus/MenuButtonHallOfFame.h"

#include "Global.h"
#include "game/core/ContextManager.h"
#include "game/menus/MenuScreens.h"

void MenuButtonHallOfFame::onClick()
{
    showHallOfFame();
}

void MenuButtonHallOfFame::showHallOfFame()
{
    global->contextStack->push(newHallOfFameScreen());
}
