/*
 * Plays a film from cues on the screen's clock. Each update first advances the clock and the
 * children, then hands over to one phase: logos, building the solar system, the pan with the
 * attack, or the hero's flight. Cues add children that then run by themselves, while the hero and
 * its flame are moved and drawn by hand. World positions hang on the camera, which the pan moves,
 * and on the planet table, which must be filled before the solar system is built.
 */
#include "game/scenes/ContextIntro.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/Sound.h"
#include "engine/SoundItem.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/TextSprite.h"
#include "engine/Version.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/effects/Background.h"
#include "game/core/ContextManager.h"
#include "game/effects/Explosion.h"
#include "game/play/SolarSystem.h"
#include "game/scenes/IntroChicken.h"
#include "game/effects/Smoke.h"
#include "platform/Random.h"

#include <cmath>

int introPlanetX[INTRO_PLANETS];

namespace {

constexpr double FULL_CIRCLE = 6.283185307179586;
constexpr double CAPTION_TIME = 2.6;  // seconds each caption shows

void addToPlaylist(StreamingSound& music, Sound* const* pieces, int count)
{
    for (int i = 0; i < count; ++i) {
        music.children.append(new SoundItem(pieces[i]));
    }
}

}  // namespace

void fillIntroPlanetX()
{
    // The logarithm squeezes the outer distances together. A body at 1 AU gets 320 - (346.57 +
    // 100) = -126.57, cut toward zero to -126.
    for (int i = 0; i < INTRO_PLANETS; ++i) {
        introPlanetX[i] = static_cast<int>(320 - (500 * std::log(planetDistanceAU[i] + 1) + 100));
    }
    // The formula would put a distance of 0 at 220, so the sun's place is set by hand.
    introPlanetX[INTRO_PLANETS - 1] = 320;
}

ContextIntro::ContextIntro()
    : music("sfx/modformatsample.wav"), previousMusic(global->contextStack->installMusic(&music))
{
    bDead = true;
    fireAlsoEscapes = true;
    // Activation puts the camera here, right of every body of the solar system.
    savedCameraX = 640.0;
    Sound* const pieces[] = {global->sndJusttofunk0, global->sndJusttofunk1, global->sndJusttofunk2,
                             global->sndJusttofunk1, global->sndJusttofunk2, global->sndJusttofunk3,
                             global->sndJusttofunk4, global->sndJusttofunk3, global->sndJusttofunk5};
    // The count must match the length of pieces.
    addToPlaylist(music, pieces, 9);
    // After the last piece the playlist starts again at its second entry.
    music.loopStart = 1;
    fillIntroPlanetX();
}

ContextIntro::~ContextIntro()
{
    // The hero is not in children, so it is deleted here; before its cue it is null, which delete
    // accepts.
    delete hero;
}

void ContextIntro::activate()
{
    Context::activate();
}

void ContextIntro::finish()
{
    global->contextStack->restoreMusic(&music, previousMusic);
}

void ContextIntro::caption(const char* text, double delay)
{
    // The delay counts from the call. Delays 2.6 apart follow one another without a gap: 0.0 shows
    // until 2.6, when the next begins.
    children.append(new TextSprite(320, 400, text, global->fontBig, delay, CAPTION_TIME));
}

void ContextIntro::update()
{
    // Until the first child exists no sky covers the old frame, so the back surface is cleared to
    // 0.
    if (children.pHead == nullptr) {
        vyn->pVynDraw->pBackSurface->fill(nullptr, 0);
    }
    Context::update();
    // From here the times are the clock after this frame's advance.
    if (isTime(1.0)) {
        music.play(true);
    }
    const double t = elapsed;
    // A cue is tested only while its phase runs, so its time must lie within that phase's limits,
    // as 15.2 lies between 13.9 and 16.5. Moving a limit can silence a cue.
    if (t < 13.9) {
        drawLogos(t);
    } else if (t < 16.5) {
        if (isTime(15.2)) {
            buildSolarSystem();
        }
    } else if (t < 69.8) {
        panAndAttack();
    } else {
        heroFlight();
    }
}

// Drawn straight onto the back surface, after the children.
void ContextIntro::drawLogos(double t)
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    if (t < 3.5) {
        return;
    }
    // Each logo stays 1.3 s. From 7.4 to 8.7 no branch applies and the screen stays empty before
    // the title.
    if (t < 4.8) {
        global->imgVynDX->draw(back, 320, 240, nullptr, nullptr, 1.0);
    } else if (t < 6.1) {
        global->imgGlimmerdyne->draw(back, 320, 240, nullptr, nullptr, 1.0);
    } else if (t < 7.4) {
        global->imgChannelLogo->draw(back, 320, 240, nullptr, nullptr, 1.0);
    } else if (t >= 8.7) {
        global->imgLogo2->draw(back, 0, 0, nullptr, nullptr, 1.0);
        if (t >= 11.3) {
            global->imgLogo2Overlay->draw(back, 318, 101, nullptr, nullptr, 1.0);
        }
        global->fontTiny->print(back, 638, 470, Vyn::format("v%s", version::VERSION).c_str(), 2);
    }
}

void ContextIntro::buildSolarSystem()
{
    children.append(new Background(true));
    for (int i = 0; i < INTRO_PLANETS; ++i) {
        children.append(new Sprite(introPlanetX[i], 239, global->imgPlanet->getSurf(i)));
    }
    // Counted from the cue at 15.2, the captions start at 17.8, 20.4, 36.0 and 38.6.
    caption("space", 2.6);
    caption("the final frontier", 5.2);
    caption("the solar system", 20.8);
    caption("our home", 23.4);
}

void ContextIntro::panAndAttack()
{
    // The bodies and the sky slide right a pixel a frame until earth is in the middle.
    if (vyn->cameraX > introPlanetX[EARTH] - 320) {
        // With earth at x -126 the camera stops at -446, 1086 steps from its start at 640.
        vyn->cameraX -= 1;
    }
    if (isTime(45.1)) {
        caption("as we rejoin the plot", 0.0);
        caption("our hero is cleaning up", 2.6);
        caption("the last of the pluckstormbrood", 5.2);
        caption("earth is safe once more", 7.8);
        caption("almost...", 13.0);
    }
    if (isTime(60.7)) {
        delete hero;
        // Both start beyond the right edge of the 640 pixel screen, the chicken 300 pixels ahead
        // of the hero.
        hero = new Sprite(vyn->cameraX + 960, 260, global->imgFighterSideview->getSurf(0));
        chicken = new IntroChicken(vyn->cameraX + 660, 260, -3.0);
        children.append(chicken);
    }
    if (isTime(63.3) && hero != nullptr) {
        shot = new Sprite(hero->x, hero->y + 1, global->imgCrystal2->getSurf(24));
        children.append(shot);
        global->sndLaser->play(false);
    }
    if (isTime(67.2)) {
        // For each chicken the y draw comes before the x draw.
        for (int i = 0; i < 120; ++i) {
            const int y = platform::rand() % 460 + 10;
            const int x = -640 - platform::rand() % 640;
            children.append(new IntroChicken(x, y, 1.0));
        }
        // The faster groups are fewer and start farther left: x runs from -640 to -1279, then -960
        // to -1599, then -1600 to -2239.
        for (int i = 0; i < 60; ++i) {
            const int y = platform::rand() % 440 + 20;
            const int x = -960 - platform::rand() % 640;
            children.append(new IntroChicken(x, y, 2.0));
        }
        for (int i = 0; i < 10; ++i) {
            const int y = platform::rand() % 420 + 30;
            const int x = -1600 - platform::rand() % 640;
            children.append(new IntroChicken(x, y, 4.0));
        }
    }
    if (hero == nullptr) {
        return;
    }
    if (shot != nullptr) {
        shot->x -= 10;
        // The shot flies left, so it hits once its x is below the chicken's.
        if (chicken != nullptr && shot->x < chicken->x) {
            // The sparks are drawn in screen coordinates.
            children.append(new Explosion(chicken->x - vyn->cameraX, chicken->y - vyn->cameraY, 50, 3.0, 0.0,
                                          FULL_CIRCLE));
            global->sndRdfx31->play(false);
            chicken->hit = true;
            chicken->speed = -6.0;
            // Taken out of the list before it is deleted, or the list would keep a dangling
            // pointer; the null then stops this block from running again.
            children.remove(shot);
            delete shot;
            shot = nullptr;
        }
    }
    hero->x -= 5;
    flame.targetSize = 3;
    flame.x = hero->x + 16;
    flame.y = hero->y + 5;
    // Updated before the hero so that the ship is drawn over its flame, which trails 16 pixels
    // behind.
    flame.update();
    hero->update();
}

void ContextIntro::heroFlight()
{
    if (isTime(69.8)) {
        music.stop();
        global->sndRecordscratch->play(false);
        if (hero != nullptr) {
            // Facing the other way, back on the left of the screen.
            hero->pFrame = global->imgFighterSideview->getSurf(1);
            hero->x = vyn->cameraX - 540;
        }
    }
    if (isTime(70.45)) {
        global->sndGasengstart->play(false);
    }
    if (isTime(72.4)) {
        music.play(true);
    }
    if (isTime(99.7)) {
        caption("hmm...", 0.0);
        caption("this does not look good", 2.6);
        caption("someone will have to clean up this mess", 7.8);
        caption("i wonder who?", 13.0);
    }
    // Tested before the hero check, so the film ends even without a hero.
    if (isTime(END_TIME)) {
        finished = true;
    }
    if (hero == nullptr) {
        return;
    }
    hero->x += 10;
    flame.targetSize = 5;
    flame.x = hero->x - 16;
    flame.y = hero->y + 5;
    flame.update();
    hero->update();
    // Smoke takes screen coordinates, so the camera is subtracted from the flame's world position.
    children.append(new Smoke(flame.x - vyn->cameraX, flame.y - vyn->cameraY, 12, 1.5, 0.0, FULL_CIRCLE));
}
