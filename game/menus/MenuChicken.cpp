/*
 * Drives a clickable chicken through a cycle of wandering, fleeing, diving and waiting out of
 * sight. The state machine chooses the kind of movement, onStateChange queues the matching path,
 * and onPathDone either queues the next one or ends a dive. Clicks feed back through speed, which
 * doubles as the click counter. The update order matters: state first, then wing frame, path and
 * click test, with the base update last.
 */
#include "game/menus/MenuChicken.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/Feather.h"
#include "game/effects/Smoke.h"
#include "game/menus/MenuItem.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double BOLT_TANGENT = 25.0;  // times the speed: the length of the start tangent
constexpr double BELOW_SCREEN = 480.0;
constexpr int WING_FRAMES_LAST = 7;  // the wings flap through frames 0 to 7
constexpr int DIVE_WING_FRAME = 8;   // diving, frames 0 and 8 by turns
constexpr int RED = 0;

}  // namespace

MenuChicken::MenuChicken() : wings(0, WING_FRAMES_LAST, -1, 0)
{
    // Starts below the visible 480 lines and stays there until the delayed change to wandering, 10
    // to 19 seconds later.
    setPosition(320, 550);
    setState(wandering, platform::rand() % 10 + 10, false);
}

// y is drawn first.
void MenuChicken::moveToRandomPoint()
{
    const double py = platform::rand() % 480;
    const double px = platform::rand() % 640;
    addMove(px, py, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
}

void MenuChicken::onStateChange()
{
    switch (state) {
    case wandering:
        // Also forgets earlier clicks, because speed is what clicked() counts with.
        speed = WANDER_SPEED;
        moveToRandomPoint();
        break;
    case diving: {
        // The target y is 550 to 849, beyond BELOW_SCREEN, so onPathDone sends the chicken away
        // when the dive ends.
        const double py = platform::rand() % 300 + 550;
        const double px = platform::rand() % 640;
        addMove(px, py, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
        break;
    }
    case away:
        setState(wandering, platform::randFraction() * 10.0 + 10.0, false);
        break;
    default:
        break;
    }
}

void MenuChicken::onPathDone()
{
    if (Sprite::y > BELOW_SCREEN) {
        setState(away, 0.0, false);
    }
    // After a dive this move waits: the path does not run while the chicken is away.
    moveToRandomPoint();
}

void MenuChicken::clicked()
{
    stop();
    global->contextStack->top()->children.append(new Feather(Sprite::x, Sprite::y));
    Sound* sound = nullptr;
    // Speed starts at 1, so nine clicks raise it to 10 and the tenth takes the other branch and
    // dives.
    if (speed < MAX_FLEE_SPEED) {
        speed += FLEE_STEP;
        const double a = platform::randFraction() * TWO_PI;
        const double py = platform::rand() % 480;
        const double px = platform::rand() % 640;
        // The start tangent points in a random direction and grows with speed: after the first
        // click speed is 2 and its length 50.
        addMove(px, py, BOLT_TANGENT * speed * std::cos(a), BOLT_TANGENT * speed * std::sin(a), 0.0, 0.0, 0);
        sound = global->sndFx39trimmed;
    } else {
        speed = DIVE_SPEED;
        setState(diving, 0.0, false);
        sound = global->sndRdfx31;
    }
    sound->playAt(Sprite::x, false);
    // This update has already chosen its image, so the new wing value can show from the next one
    // at the earliest.
    wings.value = global->imgChicken[RED]->count - 1;
}

void MenuChicken::update()
{
    StateMachine::update();
    wings.next();
    if (state == diving) {
        wings.value = DIVE_WING_FRAME * (vyn->frameCount % 2);
        // Into the decoration's list just before the chicken, so it is drawn under it.
        global->menuBack->children.insertBefore(new Smoke(Sprite::x, Sprite::y, 10, 2.0, 0.0, TWO_PI), this);
    }
    pFrame = global->imgChicken[RED]->getSurf(wings.value);
    if (state != away) {
        Path::update();
    }
    // Clicks count only while wandering, so a diving chicken cannot be hit again.
    if (state == wandering && MenuItem::leftButtonPressed() &&
        containsPoint(vyn->pVynInput->mouseX, vyn->pVynInput->mouseY)) {
        clicked();
    }
    Enemy::update();
}
