/*
 * Prepends one new Smoke to the given screen's children, handing over a raw pointer.
 */
#include "game/scenes/SceneSmoke.h"

#include "engine/ObjectList.h"
#include "game/effects/Smoke.h"

#include <numbers>

void addSmokeUnder(ObjectList& screen, double x, double y, int puffs)
{
    screen.children.prepend(new Smoke(x, y, puffs, SCENE_SMOKE_SPEED, std::numbers::pi / 2, std::numbers::pi));
}
