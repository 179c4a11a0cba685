/*
 * Shared behaviour of the pick-ups: being taken, falling straight, bouncing and sparkling. The
 * derived kinds call the motion helpers from their update and finish their own collect with the
 * one here, which marks the object dead and checks for teamplay.
 */
#include "game/player/Bonus.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <cmath>

namespace {

// Both pick-ups within this many seconds, with the ships this far apart in the wave.
constexpr double TEAMPLAY_SPAN = 0.25;
constexpr double TEAMPLAY_DISTANCE = 64.0;
constexpr int TEAMPLAY_POINTS = 25000;

constexpr int SHORTEST_REST = 10;       // frames
constexpr int REST_RANGE = 50;

}  // namespace

Bonus::Bonus(double x, double y, Surface* frame) : Sprite(x, y, frame)
{
}

void Bonus::collect(PlayerShip* ship)
{
    bDead = true;
    ContextGame& game = *global->game;
    // Recorded before the eligibility test, so a pick-up of any kind can be the earlier half of a
    // pair; only the later one must be eligible.
    game.players[ship->player]->lastPickUpTime = game.elapsed;
    if (!teamplayEligible || game.countPlayersInPlay() != 2 || game.maxShipDistance <= TEAMPLAY_DISTANCE) {
        return;
    }
    PlayerData& left = *game.players[0];
    PlayerData& right = *game.players[1];
    if (std::fabs(left.lastPickUpTime - right.lastPickUpTime) < TEAMPLAY_SPAN) {
        PlayerMessage::award(0, "teamplay", TEAMPLAY_POINTS, PlayerMessage::ICON_TEAM);
        PlayerMessage::award(1, "teamplay", TEAMPLAY_POINTS, PlayerMessage::ICON_TEAM);
        // So that the pair is not counted again.
        left.lastPickUpTime = 0.0;
    }
}

void Bonus::fall(double vy)
{
    Sprite::update();
    y += vy;
    if (y > GONE_Y) {
        bDead = true;
    }
}

bool Bonus::bounce(int& life, double& vx, double& vy, double gravity)
{
    if (life > 0) {
        --life;
        if (life == 0) {
            bDead = true;
        }
    }
    x += vx;
    y += vy;
    // The speed grows after the move, so gravity first shows in the next frame's step.
    if (y <= FLOOR_Y) {
        vy += gravity;
        return false;
    }
    // A contact at 8 sends it up at 4. The absolute value keeps it rising even if it is still
    // below the line a frame later.
    if (std::fabs(vy) >= SLOWEST_BOUNCE) {
        vy = -0.5 * std::fabs(vy);
        return false;
    }
    // The position is not moved back to the line, so a resting bonus stays below it and comes here
    // again each frame.
    vx = 0.0;
    vy = 0.0;
    if (life == 0) {
        life = platform::rand() % REST_RANGE + SHORTEST_REST;
    }
    return true;
}

void Bonus::sparkle()
{
    global->game->sparkles->children.append(new Sprite(x, y, global->imgSmokeBubble->getSurf(0)));
}
