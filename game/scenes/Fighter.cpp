/*
 * Turns a scripted path into a drawn ship: the path gives a velocity, the velocity a heading, the
 * heading one of 32 images, and the image's own angle the places of the two flames. The flames are
 * updated before the sprite so that the ship covers them.
 */
#include "game/scenes/Fighter.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/scenes/SceneSmoke.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double ENGINE_BEHIND = 18.0;  // pixels
constexpr double ENGINE_ASIDE = 10.0;
// Slower than this (the sum of both components, pixels per frame) the ship keeps its
// heading.
constexpr double MOVING = 0.1;
constexpr double SMOKE_ASIDE = 10.0;  // pixels
constexpr double SMOKE_BELOW = 10.0;

}  // namespace

Fighter::Fighter() : heading(-std::numbers::pi / 2)
{
    for (EngineFlame& flame : flames) {
        flame.targetSize = FLAME_SIZE;
    }
    speed = SPEED;
}

PathPoint Fighter::enginePosition(double px, double py, double angle, int flame)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double side = flame == 0 ? ENGINE_ASIDE : -ENGINE_ASIDE;
    // Heading straight up, the cosine is 0 and the sine -1, so engine 0 burns at (px + 10, py +
    // 17) and engine 1 at (px - 10, py + 17).
    return {px - ENGINE_BEHIND * c - side * s, py - ENGINE_BEHIND * s + side * c - 1.0};
}

void Fighter::update()
{
    Path::update();
    // Without this limit a ship at rest would turn to the right, since atan2(0, 0) is 0.
    if (std::fabs(velocity[0]) + std::fabs(velocity[1]) >= MOVING) {
        heading = std::atan2(velocity[1], velocity[0]);
    }
    // Frame 0 points up and a step is 11.25 degrees, so frame 8 points right.
    const int frame = angleToFrame(heading, ROTATION_FRAMES);
    pFrame = global->imgFighter360->getSurf(frame);
    Enemy::update();
    // The heading of the frame shown, so that the flames sit on its engines.
    const double shown = frame * (2.0 * std::numbers::pi / ROTATION_FRAMES) - std::numbers::pi / 2;
    for (int i = 0; i < 2; ++i) {
        const PathPoint at = enginePosition(Sprite::x, Sprite::y, shown, i);
        flames[i].x = at.x;
        flames[i].y = at.y;
        flames[i].update();
    }
    Sprite::update();
}

void Fighter::smokeBelow(int puffs)
{
    Context* screen = global->contextStack->top();
    addSmokeUnder(*screen, Sprite::x - SMOKE_ASIDE, Sprite::y + SMOKE_BELOW, puffs);
    addSmokeUnder(*screen, Sprite::x + SMOKE_ASIDE, Sprite::y + SMOKE_BELOW, puffs);
}
