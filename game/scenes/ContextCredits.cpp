/*
 * Scrolls a fixed list of text lines over a moving sky and ends when the last has left the top.
 * The constructor builds the playlist and the lines and swaps its own player into the stack,
 * keeping the old one. Activation starts the sound, and finish must run to hand the old player
 * back.
 */
#include "game/scenes/ContextCredits.h"

#include "Global.h"
#include "engine/SoundItem.h"
#include "game/core/ContextManager.h"
#include "game/scenes/CreditLine.h"

ContextCredits::ContextCredits()
    : background(false),
      music("sfx/modformatsample.wav"),
      previousMusic(global->contextStack->installMusic(&music))
{
    background.targetSpeed[1] = -1.0;
    Sound* const pieces[] = {global->sndJusttofunk0, global->sndJusttofunk1, global->sndJusttofunk2,
                             global->sndJusttofunk1, global->sndJusttofunk2, global->sndJusttofunk3,
                             global->sndJusttofunk4, global->sndJusttofunk3, global->sndJusttofunk5};
    // A sound may occur twice in the playlist, but a list item carries its own link, so each entry
    // gets a new SoundItem.
    for (Sound* piece : pieces) {
        music.children.append(new SoundItem(piece));
    }
    // After the last piece the playlist starts again at its second entry.
    music.loopStart = 1;
    bDead = true;
    fireAlsoEscapes = true;
    wipe = true;

    Font* big = global->fontBig;
    Font* small = global->fontSmall;
    // "_" is the font's copyright sign.
    appendCreditLines(children, {
        {"pluckstormbrood 2", big},
        {"", small},
        {"yolkquake", small},
        {"", small},
        {"", small},
        {"_2026 the pluckstormbrood developers, quillwork games", small},
        {"", small},
        {"", small},
        {"additional credits", small},
        {"\"just to funk\" _2026 rhoda flint / the hatchbacks", small},
        {"\"shortage\" _2026 rhoda flint / the hatchbacks", small},
        {"\"mod\" _2026 benny gallus / yolk folk", small},
        {"", small},
        {"", small},
    });
}

void ContextCredits::update()
{
    // With 14 lines the last starts at y 13 * 22 + 545 = 831 and passes -100 on the 933rd update.
    if (scrollCreditLines(children, background, scrollOffset, lineSpacing, scrollStep)) {
        finished = true;
    }
}

void ContextCredits::activate()
{
    music.play(true);
    Context::activate();
}

void ContextCredits::finish()
{
    // The previous player is put back but not started here.
    global->contextStack->restoreMusic(&music, previousMusic);
}
