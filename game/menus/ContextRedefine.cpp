#include "game/menus/ContextRedefine.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/menus/MenuButtonUseMouse.h"

namespace {

// Mouse codes are the top of the code space: a key or joystick input pressed in the same
// frame always comes first.
bool isMouseCode(int code)
{
    return code >= VynInput::MOUSE_UP;
}

}  // namespace

ContextRedefine::ContextRedefine()
{
    children.append(new MenuButtonUseMouse(nullptr, 320, 280, "use my mouse", ""));
}

void ContextRedefine::update()
{
    Context::update();
    Surface* back = vyn->pVynDraw->pBackSurface;
    global->fontBig->print(back, 320, 210, "select new control", Font::CENTRED);
    global->fontTiny->print(back, 320, 440, "to use the keyboard, press the desired keyboard key", Font::CENTRED);
    global->fontTiny->print(back, 320, 450,
                            "to use a joystick or gamepad, move the stick in the appropriate direction",
                            Font::CENTRED);
    global->fontTiny->print(back, 320, 460,
                            "click on \"use my mouse\" if you wish to use your mouse to control this player",
                            Font::CENTRED);

    // The first frame's poll still gave mouse codes (the mouse that clicked the control's
    // button may move or click again): the mouse binds only through "use my mouse".
    const int code = vyn->pVynInput->getKeyPressed();
    if (code == VynInput::NO_KEY || code == VynInput::KEY_ESCAPE || isMouseCode(code)) {
        return;
    }
    if (slot != nullptr) {
        assignControl(slot, code);
    }
    finished = true;
}

// The camera and the wipe stay as the screen below left them.
void ContextRedefine::activate()
{
    vyn->pVynInput->bMouseKeys = false;
}

void ContextRedefine::deactivate()
{
    vyn->pVynInput->bMouseKeys = true;
}

void ContextRedefine::finish()
{
}

void ContextRedefine::assignControl(int32_t* slot, int code)
{
    for (int32_t& control : global->saveData.controls) {
        if (control == code) {
            control = VynInput::NO_KEY;
        }
    }
    *slot = code;
}
