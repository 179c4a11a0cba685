/*
 * Takes a parked ship through waiting, joined and launching: update() watches for the fire press
 * and adds smoke, and onStateChange() does the work of entering a state. Joining also reaches into
 * the running game, where it sets the player respawning and keeps the game alive.
 */
#include "game/scenes/FighterLaunch.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

namespace {

constexpr int SMOKE_PUFFS = 5;
// The climb smokes in its first half.
constexpr double SMOKING_PART = 0.5;

}  // namespace

FighterLaunch::FighterLaunch(int player_) : player(player_)
{
    setPosition(columnX(player), PARK_Y);
    for (EngineFlame& flame : flames) {
        flame.enabled = false;
    }
    speed = LAUNCH_SPEED;
    setState(waiting, 0.0, false);
}

void FighterLaunch::update()
{
    // Fighter::update() does not advance the state countdown, so without this call the delay
    // before the launch would never run out.
    StateMachine::update();
    Fighter::update();
    // Fire counts only while the ship is waiting, so pressing it again after joining does nothing.
    if (state == waiting) {
        const int fire = global->saveData.controlCode(SaveRecord::CONTROL_FIRE, player);
        if (vyn->pVynInput->keyPressed(fire)) {
            setState(joined, 0.0, false);
        }
    } else if (state == launching && t < SMOKING_PART) {
        smokeBelow(SMOKE_PUFFS);
    }
}

void FighterLaunch::onStateChange()
{
    switch (state) {
    case joined:
        for (EngineFlame& flame : flames) {
            flame.enabled = true;
            // The flames are switched on at size 0 and get their full target size at the launch.
            flame.targetSize = 0;
        }
        global->sndGasengstart->play(false);
        global->game->players[player]->setState(PlayerData::respawning, 0.0, false);
        // A game that someone joined is not popped when the start scene ends.
        global->game->finished = false;
        // Queues the next state from within this one; when the delay is over, onStateChange() runs
        // again and adds the climb.
        setState(launching, LAUNCH_DELAY, false);
        break;
    case launching:
        for (EngineFlame& flame : flames) {
            flame.targetSize = LAUNCH_FLAME_SIZE;
        }
        addMove(Path::x, LEAVE_Y, AUTO_TANGENT, AUTO_TANGENT, 0.0, LEAVE_TANGENT_Y, 0);
        break;
    default:
        break;
    }
}

void FighterLaunch::onPathDone()
{
    global->contextStack->top()->finished = true;
}
