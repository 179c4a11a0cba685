#include "game/menus/PauseScreen.h"

#include "Global.h"
#include "engine/TextSprite.h"
#include "game/core/Context.h"

namespace {

constexpr double TITLE_DURATION = 999999.0;  // seconds: for as long as the screen shows

}  // namespace

Context* newPauseScreen()
{
    auto* screen = new Context();
    screen->bDead = true;
    screen->showCursor = true;
    // The decoration of every menu: the sky and chicken behind, the small logo in front.
    screen->backObject = global->mainMenu->backObject;
    screen->frontObject = global->mainMenu->frontObject;
    screen->children.append(new TextSprite(320, 230, "the game is paused", global->fontBig, 0.0, TITLE_DURATION));
    return screen;
}
