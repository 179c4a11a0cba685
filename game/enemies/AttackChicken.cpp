/*
 * Attacks in a chain of separate moves: each time onPathDone runs, it picks a random player and
 * queues one move to a point near that ship. The aim is fixed when the move is queued, so a ship
 * that flies on is not followed until the next one. Meanwhile update turns the sprite to the
 * velocity.
 */
#include "game/enemies/AttackChicken.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/ScreenEdges.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SPEED = 5.0;
// Slower than this, summed over both axes, the chicken keeps its heading.
constexpr double TURN_THRESHOLD = 0.1;

}  // namespace

AttackChicken::AttackChicken(double px, double py, double delay)
    : wings(0, WING_FRAMES - 1, -1, 0), heading(std::numbers::pi / 2.0)
{
    chickens::setStrength(*this);
    scoreValue = 100 * (chickens::gameSystem() + 10);
    speed = SPEED;
    // Frames lie in blocks of WING_FRAMES per heading: heading 8 with wing 3 is frame 67.
    pFrame = global->imgChickenAttack->getSurf(WING_FRAMES * angleToFrame(heading, HEADINGS) + wings.value);
    setPosition(px, py);
    addWait(delay);
}

void AttackChicken::update()
{
    StateMachine::update();
    // At a standstill atan2(0, 0) would return 0 and snap the chicken round to the right.
    if (std::fabs(velocity[0]) + std::fabs(velocity[1]) >= TURN_THRESHOLD) {
        heading = std::atan2(velocity[1], velocity[0]);
    }
    wings.next();
    if (leaving && isLeavingScreen(Sprite::x, Sprite::y, velocity[0], velocity[1])) {
        bDead = true;
    }
    pFrame = global->imgChickenAttack->getSurf(WING_FRAMES * angleToFrame(heading, HEADINGS) + wings.value);
    Path::update();
    chickens::layEgg(*this);
    Enemy::update();
}

void AttackChicken::onPathDone()
{
    // This holds even when leaving is not set: a move that ends off screen is the chicken's last.
    if (!isOnScreen(*this)) {
        bDead = true;
        return;
    }
    const int target = global->game->randomPlayer();
    if (target < 0) {
        // Nothing queued: it stays where its last move ended.
        return;
    }
    const PlayerShip& ship = *global->game->players[target]->ship;
    // Gives -25 to 24 pixels; y is drawn before x.
    const double dy = platform::rand() % AIM_SCATTER - AIM_SCATTER / 2;
    const double dx = platform::rand() % AIM_SCATTER - AIM_SCATTER / 2;
    addMove(ship.x + dx, ship.y + dy, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, 0);
}

void AttackChicken::kill(int player)
{
    chickens::puff(*this, global->sndRdfx31);
    Enemy::kill(player);
}

void AttackChicken::hit(int damage, int player)
{
    chickens::knockAndHit(*this, damage, player);
}
