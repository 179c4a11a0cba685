/*
 * Queues a ship's whole route past a sign in the constructor and lets events() add sounds, smoke
 * and changes of course by the clock. The two are not linked: altering a wait, a distance or a
 * speed shifts the ship against its cues, so both have to be retimed together. Two scenes also
 * alter the ship in mid-flight, one by replacing its path and one by lowering its speed.
 */
#include "game/scenes/CutsceneSigns.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"

namespace {

constexpr double FAST = 8.0;  // pixels per frame
constexpr int FAST_FLAME = 5;
constexpr int SLOWED_FLAME = 3;
constexpr double PIG_STEP = 4.0;  // pixels per frame, right and down
constexpr double SWERVE_LEFT = 100.0;  // pixels
constexpr double SWERVE_TANGENT_Y = -125.0;
constexpr double SWERVE_WAIT = 4.0;  // seconds

}  // namespace

CutsceneTrafficLight::CutsceneTrafficLight()
{
    addScenery(global->imgCutsceneSignattention, 320, 300);
    pig = addScenery(global->imgPigFalling, 260, GONE_Y);
    placeActor(Fighter::SPEED, Fighter::FLAME_SIZE, 270, START_Y);
    actor.addWait(2.0);
    moveActor(270, GONE_Y);
    actor.addWait(1.0);
}

void CutsceneTrafficLight::events()
{
    if (elapsed > PIG_TIME) {
        // Equal steps make the fall a diagonal: from (260, -50) the pig is at (460, 150) after 50
        // frames.
        pig->x += PIG_STEP;
        pig->y += PIG_STEP;
    }
    if (isTime(SWERVE_TIME)) {
        // From wherever the ship is now, however long the scene stood under the map.
        const double x = actor.Sprite::x;
        actor.reset(x, actor.Sprite::y);
        // The start tangent is given outright, pointing straight up, so the ship first carries on
        // upward and then bends to the left; from x 270 it leaves the top at 170.
        actor.addMove(x - SWERVE_LEFT, GONE_Y, 0.0, SWERVE_TANGENT_Y, 0.0, 0.0, 0);
        // The constructor's closing wait belonged to the replaced path, so this one now holds the
        // scene open for the pig and the last sounds.
        actor.addWait(SWERVE_WAIT);
        global->sndSkid->play(false);
    }
    if (elapsed > SWERVE_TIME && elapsed < SWERVE_SMOKE_END) {
        engineSmoke();
    }
    cue(HORN_TIME, global->sndCarhorn);
    cue(WAH_TIME, global->sndBonewah);
}

CutsceneGasPump::CutsceneGasPump()
{
    addScenery(global->imgCutsceneGaspump, 320, 240);
    placeActor(Fighter::SPEED, Fighter::FLAME_SIZE, 260, START_Y);
    actor.addWait(4.0);
    moveActor(260, 240);
    // This wait is the stop at the pump, between the move up to it and the move off the top.
    actor.addWait(6.0);
    moveActor(260, GONE_Y);
    actor.addWait(1.0);
}

void CutsceneGasPump::events()
{
    cue(STOP_TIME, global->sndGasengstop);
    cue(PAY_TIME, global->sndCoinbnce);
}

CutsceneArrowSign::CutsceneArrowSign()
{
    addScenery(global->imgCutsceneSignarrow, 320, 240);
    placeActor(FAST, FAST_FLAME, 270, START_Y);
    actor.addWait(1.0);
    moveActor(270, GONE_Y);
    // The ship waits out of sight above the screen, then comes back down to (380, 180) for the
    // turn.
    actor.addWait(1.0);
    moveActor(380, 180);
    actor.addWait(1.0);
    // Sets off down and to the right, then levels out to leave past the right edge, since the end
    // tangent (100, 0) is horizontal.
    actor.addMove(680, 240, 50.0, 150.0, 100.0, 0.0, 0);
    actor.addWait(1.0);
}

void CutsceneArrowSign::events()
{
    if (elapsed < SKID_TIME) {
        engineSmoke();
    }
    if (isTime(SKID_TIME)) {
        global->sndSkid->play(false);
        for (EngineFlame& flame : actor.flames) {
            // The flames shrink from 5 to 3 to match the lower speed set below.
            flame.targetSize = SLOWED_FLAME;
        }
        // The move under way keeps its rate; the later ones are slower.
        actor.speed = Fighter::SPEED;
    }
}

CutsceneBeltSign::CutsceneBeltSign()
{
    addScenery(global->imgCutsceneSignbelt, 320, 240);
    placeActor(Fighter::SPEED, Fighter::FLAME_SIZE, 250, START_Y);
    actor.addWait(4.0);
    moveActor(250, 260);
    actor.addWait(2.0);
    moveActor(250, GONE_Y);
    // With no timed events here, the waits and moves alone set the length of the scene; this last
    // wait delays its end once the ship is gone.
    actor.addWait(2.0);
}

CutsceneSpeedLimit::CutsceneSpeedLimit()
{
    addScenery(global->imgCutsceneSignspeedlimit, 320, 240);
    placeActor(FAST, FAST_FLAME, 270, START_Y);
    actor.addWait(3.0);
    moveActor(270, GONE_Y);
    actor.addWait(3.0);
}

void CutsceneSpeedLimit::events()
{
    engineSmoke();
    cue(START_TIME, global->sndGasengstart);
}
