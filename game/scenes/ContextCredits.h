#pragma once
// The additional credits: text lines rising over a moving sky to their own music. It lies
// at the bottom of the stack, so it shows when the main menu is left; once it ends the
// stack is empty and the program ends.
#include "game/effects/Background.h"
#include "game/core/Context.h"
#include "game/core/StreamingSound.h"

class ContextCredits final : public Context {
public:
    // Installs the music as the stack's player, silent until the screen is activated.
    ContextCredits();
    // The scroll; the screen's clock does not advance and the lines are not updated.
    void update() override;
    // Plays the music from the start of its playlist, then the wipe.
    void activate() override;
    // Stops the music and puts the previous player back.
    void finish() override;

    int scrollOffset = -545;  // pixels the text has moved up
    int lineSpacing = 22;
    int scrollStep = 1;
    Background background;
    StreamingSound music;
    StreamingSound* previousMusic;  // not owned
};
