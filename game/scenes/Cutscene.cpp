/*
 * Supplies what the scripted scenes share: the constructor puts the scene's music on the context
 * stack, finish() puts the earlier player back, and the helpers lay out scenery, path, smoke and
 * sounds. ActorCutscene::update() fixes the frame order, so that timed events see the clock, the
 * children and the actor already moved on.
 */
#include "game/scenes/Cutscene.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/SoundItem.h"
#include "engine/Sprite.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/scenes/SceneSmoke.h"

namespace {

constexpr int ENGINE_SMOKE_PUFFS = 5;
constexpr double SCREEN_MIDDLE_X = 320.0;
constexpr double PAN_PER_PIXEL = 0.00078125;  // a full pan 1280 pixels off the middle

}  // namespace

// The member order matters: music is declared before previousMusic, so it is already constructed
// when installMusic() receives its address.
Cutscene::Cutscene()
    : background(true), music("sfx/modformatsample.wav"), previousMusic(global->contextStack->installMusic(&music))
{
    for (Sound* piece : {global->sndMod0, global->sndMod0, global->sndMod1, global->sndMod2}) {
        music.children.append(new SoundItem(piece));
    }
    music.play(true);
    bDead = true;
    fireAlsoEscapes = true;
    wipe = true;
    backObject = &background;
}

void Cutscene::update()
{
    Context::update();
}

void Cutscene::finish()
{
    global->contextStack->restoreMusic(&music, previousMusic);
}

void Cutscene::placeActor(double speed, int flameSize, double x, double y)
{
    actor.speed = speed;
    for (EngineFlame& flame : actor.flames) {
        flame.targetSize = flameSize;
    }
    actor.reset(x, y);
}

void Cutscene::moveActor(double x, double y)
{
    actor.addMove(x, y, Path::AUTO_TANGENT, Path::AUTO_TANGENT, 0.0, 0.0, 0);
}

void Cutscene::engineSmoke()
{
    for (int flame = 0; flame < 2; ++flame) {
        const PathPoint at = Fighter::enginePosition(actor.Sprite::x, actor.Sprite::y, actor.heading, flame);
        addSmokeUnder(*this, at.x, at.y, ENGINE_SMOKE_PUFFS);
    }
}

Sprite* Cutscene::addScenery(SurfaceChain* chain, double x, double y)
{
    return addScenery(chain->getSurf(0), x, y);
}

Sprite* Cutscene::addScenery(Surface* image, double x, double y)
{
    auto* sprite = new Sprite(x, y, image);
    children.append(sprite);
    return sprite;
}

void Cutscene::cue(double seconds, Sound* sound) const
{
    if (isTime(seconds)) {
        sound->play(false);
    }
}

void Cutscene::panBy(Sound* sound, double x)
{
    // With the camera at 0, a saucer at x 670 gives 350 * 0.00078125, a pan of about 0.27 to one
    // side, and one at -30 gives the same amount to the other.
    sound->setPan((x - vyn->cameraX - SCREEN_MIDDLE_X) * PAN_PER_PIXEL);
}

void ActorCutscene::update()
{
    Cutscene::update();
    beforeActor();
    actor.update();
    // Runs after the actor's update so that engineSmoke() starts from this frame's position, and
    // before the check of done, so the last frame still gets its events.
    events();
    if (actor.done) {
        finished = true;
    }
}
