#include "game/menus/MenuButtonUseMouse.h"

#include "Global.h"
#include "engine/VynInput.h"
#include "game/menus/ContextRedefine.h"

void MenuButtonUseMouse::onClick()
{
    SaveData& record = global->saveData;
    const int player = global->redefineScreen->player;
    // The controls in the record's order (up, down, left, right, fire, missile) take the
    // mouse codes in theirs (up, down, left, right, button 0, button 1).
    for (int k = 0; k < SaveRecord::CONTROLS_PER_PLAYER; ++k) {
        ContextRedefine::assignControl(&record.controls[SaveRecord::controlIndex(k, player)], VynInput::MOUSE_UP + k);
    }
    MenuButtonCloseContext::onClick();
}
