/*
 * Handles what menu widgets have in common: hover test, hint, choice of image and drawing.
 * update() works these out in that order and calls the virtual draw() last, so a subclass can
 * replace the look and keep the behaviour.
 */
#include "game/menus/MenuItem.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"

MenuItem::MenuItem(void* pTarget, double x, double y, const std::string& shown, const std::string& hint)
    : Sprite(x, y, nullptr), target(pTarget), text(shown), description(hint)
{
}

void MenuItem::update()
{
    // Whole pixels each side of the centre; the edges count as inside.
    const int hw = width / 2;
    // Integer division: height 25 gives 12, so an item at y 250 is hit from 238 to 262.
    const int hh = height / 2;
    const double mx = vyn->pVynInput->mouseX;
    const double my = vyn->pVynInput->mouseY;
    hovered = x - hw <= mx && mx <= x + hw && y - hh <= my && my <= y + hh;
    if (hovered && !description.empty()) {
        global->fontTiny->print(vyn->pVynDraw->pBackSurface, HINT_X, HINT_Y, description, Font::CENTRED);
    }
    // The two offsets add up: a selected item under the mouse shows frame 1 + 2 = 3.
    pFrame = global->imgMenuitem->getSurf((selected ? FRAME_SELECTED : 0) + (hovered ? FRAME_HOVERED : 0));
    draw();
}

void MenuItem::draw()
{
    Sprite::update();
    global->fontSmall->print(vyn->pVynDraw->pBackSurface, x, y - TEXT_RISE, text, Font::CENTRED);
}

bool MenuItem::leftButtonPressed()
{
    const VynInput& input = *vyn->pVynInput;
    return (input.mouseState.buttons[0] & VynInput::HELD) != 0 && (input.prevMouseState.buttons[0] & VynInput::HELD) == 0;
}
