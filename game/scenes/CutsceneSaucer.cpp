/*
 * Moves a saucer by hand from events(), a step a frame, while the ship runs its own queued path.
 * The hum is one shared looping sound: startHum() begins it, panHum() must follow each step of the
 * saucer to keep the sound where the image is, and finish() silences it if the scene ends early.
 */
#include "game/scenes/CutsceneSaucer.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"

namespace {

constexpr double FAST = 8.0;  // pixels per frame
constexpr int FAST_FLAME = 5;

}  // namespace

void SaucerCutscene::finish()
{
    global->sndHb12->stop();
    Cutscene::finish();
}

void SaucerCutscene::addSaucer()
{
    saucer = addScenery(global->imgFlyingsaucer, SAUCER_START_X, SAUCER_Y);
}

void SaucerCutscene::startHum()
{
    // The pan is set before playing so that the hum does not start with a pan left over from
    // earlier use.
    panHum();
    global->sndHb12->play(true);
}

void SaucerCutscene::panHum()
{
    panBy(global->sndHb12, saucer->x);
}

CutsceneSaucerLight::CutsceneSaucerLight()
{
    SurfaceChain* light = global->imgCutsceneTrafficlight;
    // Red, then amber, each later frame for its own delay, and the last light stays.
    light->getSurf(0)->frameDelay = RED_FRAMES;
    // The delays are written into the shared images of the global chain, not into a copy for this
    // scene.
    light->getSurf(1)->frameDelay = AMBER_FRAMES;
    light->link(SurfaceChain::LINK_HOLD, 0, -1);
    addScenery(light, 320, 300);
    addSaucer();
    placeActor(Fighter::SPEED, Fighter::FLAME_SIZE, 270, START_Y);
    actor.addWait(4.0);
    moveActor(270, 320);
    actor.addWait(6.0);
    moveActor(270, GONE_Y);
    actor.addWait(1.0);
}

void CutsceneSaucerLight::events()
{
    if (isTime(HUM_TIME)) {
        startHum();
    }
    if (elapsed > HUM_TIME) {
        // From -30 to 670 in steps of 5 the crossing takes 140 frames; after that the hum is
        // stopped.
        if (saucer->x < SAUCER_GONE_X) {
            saucer->x += SAUCER_STEP;
            panHum();
        } else {
            global->sndHb12->stop();
        }
    }
}

CutsceneStopSign::CutsceneStopSign()
{
    addScenery(global->imgCutsceneSignstop, 320, 300);
    addSaucer();
    placeActor(FAST, FAST_FLAME, 270, START_Y);
    actor.addWait(3.5);
    moveActor(270, GONE_Y);
    actor.addWait(5.0);
}

void CutsceneStopSign::events()
{
    engineSmoke();
    // The first rule that applies.
    if (elapsed < HUM_TIME) {
        return;
    }
    if (isTime(HUM_TIME)) {
        startHum();
    } else if (elapsed < SKID_TIME) {
        saucer->x += saucerSpeed;
        panHum();
    } else if (isTime(SKID_TIME)) {
        // From here until GO_TIME no branch changes the saucer's x, so it stands still although
        // saucerSpeed stays 5 until the horn.
        global->sndSkid->play(false);
    } else if (isTime(HORN_TIME)) {
        global->sndCarhorn->play(false);
        // The restart builds up from zero; without this the saucer would set off again at 5 pixels
        // a frame.
        saucerSpeed = 0.0;
    } else if (elapsed > GO_TIME) {
        // The speed grows before the step: 0.2, 0.4, 0.6 and so on, so after 10 frames it is 2 and
        // the saucer has moved 11 pixels.
        saucerSpeed += SPEED_UP;
        saucer->x += saucerSpeed;
        panHum();
    }
}
