/*
 * Builds the start scene from children alone, scenery first so that ships and texts lie over it,
 * and stops fire from ending the scene because the ships read it as the join press.
 */
#include "game/scenes/CutsceneStart.h"

#include "Global.h"
#include "game/play/Message.h"
#include "game/scenes/FighterLaunch.h"

CutsceneStart::CutsceneStart()
{
    fireAlsoEscapes = false;
    addScenery(global->imgBurgerjoint, 320, 240);
    for (int p = 0; p < 2; ++p) {
        ships[p] = new FighterLaunch(p);
        children.append(ships[p]);
    }
    title = new Message(global->fontBig, TITLE_Y);
    title->set("start your engines!", TEXT_TIME, TITLE_BLINK);
    children.append(title);
    hint = new Message(global->fontTiny, HINT_Y);
    hint->set("select players by pressing fire", TEXT_TIME, 0);
    children.append(hint);
}
