/*
 * Runs a screen's back object, own list and front object in that order, then advances its clock;
 * the camera position is kept across a deactivation and put back on activation.
 */
#include "game/core/Context.h"

#include "Global.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"

Context::Context() = default;

Context::~Context() = default;

void Context::update()
{
    if (backObject != nullptr) {
        backObject->update();
    }
    ObjectList::update();
    if (frontObject != nullptr) {
        frontObject->update();
    }
    elapsed += vyn->timer.period;
}

void Context::activate()
{
    vyn->cameraX = savedCameraX;
    vyn->cameraY = savedCameraY;
    if (wipe) {
        global->contextStack->wipe.start();
    } else {
        global->contextStack->wipe.finish();
    }
}

void Context::deactivate()
{
    savedCameraX = vyn->cameraX;
    savedCameraY = vyn->cameraY;
}

void Context::finish()
{
}

bool Context::isTime(double t) const
{
    // With a period of 0.25 and t = 1, this is true at elapsed 1.0 and false at 1.25.
    return elapsed >= t && elapsed - vyn->timer.period < t;
}
