/*
 * Turns the mouse position into a target scroll speed and leaves the easing, wrapping and drawing
 * to Background.
 */
#include "game/effects/MouseBackground.h"

#include "Global.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"

MouseBackground::MouseBackground() : Background(false)
{
}

void MouseBackground::update()
{
    Context* top = global->contextStack != nullptr ? global->contextStack->top() : nullptr;
    if (top != nullptr && top->showCursor) {
        // A 64th of the distance from the screen centre, in pixels per frame.
        targetSpeed[0] = (vyn->pVynInput->mouseX - 320.0) * 0.015625;
        // Mouse y 432 gives (432 - 240) / 64 = 3 pixels per frame.
        targetSpeed[1] = (vyn->pVynInput->mouseY - 240.0) * 0.015625;
    } else {
        targetSpeed[0] = 0.0;
        targetSpeed[1] = 0.0;
    }
    // Runs last so that this frame's easing already uses the new target.
    Background::update();
}
