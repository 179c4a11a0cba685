/*
 * Acts directly on the global save record, so the button's target goes unused.
 */
#include "game/menus/MenuButtonResetScores.h"

#include "Global.h"
#include "engine/Sound.h"

void MenuButtonResetScores::onClick()
{
    global->sndGpbleep->play(false);
    global->saveData.resetHallOfFame();
}
