/*
 * Runs a chicken through a cycle of states: it enters, then roams, shivers and fires over and
 * over. The end of a path move leads out of entering and roaming through onPathDone, while a
 * countdown leads from shivering to firing. onStateChange does the work of each new state: it
 * queues a move, starts the countdown or releases the shots.
 */
#include "game/enemies/SargeChicken.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Smoke.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/EnemyShot.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
// Straight down, down-left, down-right: the order in which the shots leave.
constexpr double SHOT_ANGLES[] = {PI / 2.0, 3.0 * PI / 4.0, PI / 4.0};
// The shiver's largest step, pixels, grows toward the shot.
constexpr double SHIVER = 10.0;
constexpr int SMOKE_PARTICLES = 40;
constexpr double SMOKE_SPEED = 3.0;

}  // namespace

SargeChicken::SargeChicken(double px, double py)
    : wings(chickens::wingsOver(*global->imgChickenSarge))
{
    const int s = chickens::gameSystem();
    // With s = 4 this gives 9000 hit points, a score of 33000, speed 7 and an atom entry of 7. The
    // halves are integer divisions, so speed and the atom entry change only at every second
    // system.
    hitPoints = 1000 * (s + 5);
    scoreValue = 2000 * s + 25000;
    speed = s / 2 + 5;
    dropChance[BONUS_ATOM] = 9 - s / 2;
    dropChance[BONUS_GIFT_BOX] = 4;
    dropChance[BONUS_CHICKEN_LEG] = 1;
    dropCount[BONUS_CHICKEN_LEG] = LEGS;
    pFrame = global->imgChickenSarge->getSurf(wings.value);
    // Must come before setState: the entry move takes its x from the sprite, so that the chicken
    // enters vertically.
    setPosition(px, py);
    // Enters at once: the entry move is queued here.
    setState(entering, 0.0, false);
}

void SargeChicken::update()
{
    // Runs before Path::update, so a move queued by a state change is already taken in the same
    // frame.
    StateMachine::update();
    pFrame = global->imgChickenSarge->getSurf(wings.next());
    if (state == shivering) {
        const double r1 = platform::randFraction();
        const double r2 = platform::randFraction();
        // The factor grows as the countdown falls: 5 pixels with 1.5 seconds left, close to 20
        // just before the shots.
        Sprite::x += r1 * SHIVER * (SHIVER_TIME - countdown);
        Sprite::y += r2 * SHIVER * (SHIVER_TIME - countdown);
    }
    if (state != 0) {
        Path::update();
    }
    Enemy::update();
}

void SargeChicken::onStateChange()
{
    switch (state) {
    case entering:
        // The zero end tangent makes the chicken slow down as it arrives.
        addMove(Sprite::x, ENTRY_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
        break;
    case roaming: {
        // x 40 to 599, y 40 to 279; y is drawn first.
        const double ty = platform::rand() % 240 + 40;
        const double tx = platform::rand() % 560 + 40;
        addMove(tx, ty, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, 0);
        break;
    }
    case shivering:
        // The state stays shivering until the delay has run out, and update reads the same
        // countdown to scale the shaking.
        setState(firing, SHIVER_TIME, false);
        break;
    case firing: {
        const double shotSpeed = chickens::gameSystem() / 2 + 5;
        for (double angle : SHOT_ANGLES) {
            global->game->enemyProjectiles->children.append(new EnemyShot(Sprite::x, Sprite::y, angle, shotSpeed));
        }
        global->sndLaserLow->playAt(Sprite::x, false);
        // No delay here: firing only releases the shots and hands over to the next roaming move.
        setState(roaming, 0.0, false);
        break;
    }
    default:
        break;
    }
}

void SargeChicken::onPathDone()
{
    if (state == entering) {
        setState(roaming, 0.0, false);
    } else if (state == roaming) {
        setState(shivering, 0.0, false);
    }
}

void SargeChicken::hit(int damage, int player)
{
    global->sndFx39trimmed16k->playAt(Sprite::x, false);
    chickens::knockAndHit(*this, damage, player);
}

void SargeChicken::kill(int player)
{
    global->game->effects->children.append(
        new Smoke(Sprite::x, Sprite::y, SMOKE_PARTICLES, SMOKE_SPEED, 0.0, 2.0 * PI));
    global->sndRdfx3116k->playAt(Sprite::x, false);
    Enemy::kill(player);
}
