/*
 * Runs a chicken as a state machine whose states queue path moves and whose finished moves choose
 * the next state. After the delay it goes from entering to inFormation; a random draw there starts
 * diving, which leads to returning and back to inFormation. onStateChange() queues the move for
 * the new state, and onPathDone() switches state when that move ends.
 */
#include "game/enemies/FormationChicken.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/ChickenRules.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// Just after the delay, so that a delay of 0 still leaves the chicken one frame in place.
constexpr double DELAY_MARGIN = 0.001;

}  // namespace

// The wing range comes from colour 0's chain whatever the colour, so it fits the others only if
// their chains are as long.
FormationChicken::FormationChicken(double slotX_, double slotY_, int colour_, double delay)
    : wings(chickens::wingsOver(*global->imgChicken[0])), colour(colour_), slotX(slotX_), slotY(slotY_)
{
    chickens::setStrength(*this);
    // System 2 and colour 3 give 1500.
    scoreValue = 100 * (chickens::gameSystem() + colour + 10);
    speed = ENTRY_SPEED;
    pFrame = global->imgChicken[colour]->getSurf(wings.value);
    setState(entering, delay + DELAY_MARGIN, false);
}

void FormationChicken::update()
{
    StateMachine::update();
    pFrame = global->imgChicken[colour]->getSurf(wings.next());
    widenFormationBox();
    // At system 5 that is 5 in 10000 a frame; at system 0 it never happens.
    if (state == inFormation && platform::rand() % DIVE_ODDS < chickens::gameSystem()) {
        setState(diving, 0.0, false);
    }
    // A waiting chicken neither moves along its path nor lays eggs.
    if (state != waiting) {
        Path::update();
        chickens::layEgg(*this);
    }
    Enemy::update();
}

// Every frame in every state: the game derives the sway's range from the box.
void FormationChicken::widenFormationBox() const
{
    ContextGame::FormationBox& box = global->game->formationBox;
    const int slot = static_cast<int>(std::trunc(slotX));
    box.minX = std::min(box.minX, slot);
    box.maxX = std::max(box.maxX, slot);
}

void FormationChicken::onStateChange()
{
    switch (state) {
    case entering:
        addMove(slotX, slotY, AUTO_TANGENT, AUTO_TANGENT, 0.0, 0.0, PATH_JOIN_SWAY);
        break;
    case returning:
        addMove(slotX, slotY, 0.0, -LIFT * speed, 0.0, 0.0, PATH_JOIN_SWAY);
        break;
    case diving: {
        const int target = global->game->randomPlayer();
        // With no player to aim at, it goes back to formation and queues no move.
        if (target < 0) {
            setState(inFormation, 0.0, false);
            break;
        }
        const PlayerShip& ship = *global->game->players[target]->ship;
        // Y grows downward, so the negative tangent lifts it first: -175 at speed 7.
        addMove(ship.x, ship.y, 0.0, -LIFT * speed, 0.0, 0.0, 0);
        break;
    }
    default:
        break;
    }
}

void FormationChicken::onPathDone()
{
    switch (state) {
    case entering:
        // From its first arrival on it flies at the system's speed along the curve.
        useArcLength = true;
        // Integer division: system 7 gives 8.
        speed = chickens::gameSystem() / 2 + 5;
        setState(inFormation, 0.0, false);
        break;
    case returning:
        setState(inFormation, 0.0, false);
        break;
    case diving:
        setState(returning, 0.0, false);
        break;
    default:
        break;
    }
}

void FormationChicken::kill(int player)
{
    chickens::puff(*this, global->sndRdfx31);
    Enemy::kill(player);
}

void FormationChicken::hit(int damage, int player)
{
    chickens::knockAndHit(*this, damage, player);
}
