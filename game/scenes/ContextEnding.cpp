/*
 * Pans the camera over a row of sprites while its own music plays, then lays an overlay on the
 * picture. The constructor silences the previous player and starts its own; finish reverses this.
 * Nothing here sets finished, so the scene does not end by itself.
 */
#include "game/scenes/ContextEnding.h"

#include "Global.h"
#include "engine/SoundItem.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"

ContextEnding::ContextEnding()
    : music("sfx/modformatsample.wav"), previousMusic(global->contextStack->installMusic(&music))
{
    Sound* const pieces[] = {global->sndShortage0, global->sndShortage0, global->sndShortage1,
                             global->sndShortage2, global->sndShortage3};
    for (Sound* piece : pieces) {
        music.children.append(new SoundItem(piece));
    }
    // There may have been no player before, hence the null test here and in finish.
    if (previousMusic != nullptr) {
        previousMusic->stop();
    }
    music.play(true);
    children.append(new Sprite(-1280, 0, global->imgSalmonskyTile));
    children.append(new Sprite(-640, 0, global->imgSalmonskyTile));
    children.append(new Sprite(0, 0, global->imgEnding));
    children.append(new Sprite(0, 480, global->imgEndingEarthPan));
    bDead = true;
    fireAlsoEscapes = true;
    wipe = true;
    // Activation puts the camera at the left end of the scene.
    savedCameraX = -1280.0;
}

void ContextEnding::update()
{
    Context::update();
    // One pixel a frame until the camera reaches 0.
    if (vyn->cameraX < 0) {
        // From -1280 this takes 1280 frames.
        vyn->cameraX += 1.0;
    }
    if (elapsed > OVERLAY_TIME) {
        // Drawn after the children, so it lies over them, and at a fixed screen position whatever
        // the camera does.
        global->imgEndingOverlay->draw(vyn->pVynDraw->pBackSurface, 320, 15, nullptr, nullptr, 1.0);
    }
}

void ContextEnding::activate()
{
    Context::activate();
}

void ContextEnding::finish()
{
    global->contextStack->restoreMusic(&music, previousMusic);
    if (previousMusic != nullptr) {
        previousMusic->play(true);
    }
}
