/*
 * Drives the police scenes by two independent timelines: the ship follows waits and moves queued
 * in the constructor, while events() compares the scene clock with fixed times to start sounds and
 * lift the car. The ship's path decides when the scene ends, so its last wait must be long enough
 * for the car and the sounds to play out.
 */
#include "game/scenes/CutsceneCop.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/effects/EngineFlame.h"
#include "game/scenes/SceneSmoke.h"

namespace {

constexpr double FAST = 8.0;  // pixels per frame
constexpr int FAST_FLAME = 5;
constexpr double CAR_FLAME_ASIDE = 5.0;  // pixels
constexpr double CAR_FLAME_BELOW = 15.0;
constexpr int CAR_SMOKE_PUFFS = 5;

}  // namespace

CopChaseCutscene::CopChaseCutscene(double carY, double sirenTime_, double climbSpeed_, bool billboard)
    : sirenTime(sirenTime_), climbSpeed(climbSpeed_)
{
    leftCarFlame = new EngineFlame();
    rightCarFlame = new EngineFlame();
    // Later children cover earlier ones: the flames go in before the car and the car before the
    // billboard, which is how the billboard hides it.
    for (EngineFlame* flame : {leftCarFlame, rightCarFlame}) {
        flame->targetSize = CAR_FLAME_SIZE;
        children.append(flame);
    }
    copCar = addScenery(global->imgCopcar, 320, carY);
    if (billboard) {
        addScenery(global->imgCutsceneBillboard, 320, 240);
    }
}

void CopChaseCutscene::finish()
{
    // The siren was started looping, so it would go on after the scene if it were not stopped
    // here.
    global->sndPolice->stop();
    Cutscene::finish();
}

void CopChaseCutscene::events()
{
    engineSmoke();
    // The first that applies.
    if (isTime(ENGINE_TIME)) {
        global->sndGasengstart->play(false);
    } else if (isTime(sirenTime)) {
        // In this frame the car does not move yet, because the climbing branch below is skipped;
        // the climb begins in the next one.
        global->sndPolice->play(true);
    } else if (elapsed > sirenTime) {
        copCar->y -= climbSpeed;
        for (EngineFlame* flame : {leftCarFlame, rightCarFlame}) {
            addSmokeUnder(*this, flame->x, flame->y, CAR_SMOKE_PUFFS);
        }
    }
    // The flames are drawn here in the next frame.
    leftCarFlame->x = copCar->x - CAR_FLAME_ASIDE;
    rightCarFlame->x = copCar->x + CAR_FLAME_ASIDE;
    leftCarFlame->y = rightCarFlame->y = copCar->y + CAR_FLAME_BELOW;
}

CutsceneCopBillboard::CutsceneCopBillboard() : CopChaseCutscene(240, SIREN_TIME, CLIMB_SPEED, true)
{
    placeActor(FAST, FAST_FLAME, 220, START_Y);
    actor.addWait(3.0);
    moveActor(220, GONE_Y);
    // The ship is already off the screen; this wait keeps the path from being done while the car,
    // which starts at 7 seconds, gives chase.
    actor.addWait(6.0);
}

CutsceneCopChase::CutsceneCopChase() : CopChaseCutscene(520, SIREN_TIME, CLIMB_SPEED, false)
{
    placeActor(FAST, FAST_FLAME, 320, START_Y);
    actor.addWait(3.0);
    moveActor(320, GONE_Y);
    actor.addWait(4.0);
}

CutsceneCopCursing::CutsceneCopCursing()
{
    addScenery(global->imgCopcar, 330, 220);
    placeActor(Fighter::SPEED, Fighter::FLAME_SIZE, SHIP_X, SHIP_Y);
    // The wait is the whole path, so the scene lasts about 9 seconds, past the cues at 3 and 6.
    actor.addWait(9.0);
}

void CutsceneCopCursing::beforeActor()
{
    actor.Sprite::x = SHIP_X;
    actor.Sprite::y = SHIP_Y;
}

void CutsceneCopCursing::events()
{
    cue(CURSING_TIME, global->sndCursing);
    cue(WAH_TIME, global->sndBonewah);
}
