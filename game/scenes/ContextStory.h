#pragma once
// The story after a won game: the credits' scrolling text over the sky, without music of
// its own (the ending's music, already playing, runs under it).
#include "game/effects/Background.h"
#include "game/core/Context.h"

class ContextStory final : public Context {
public:
    ContextStory();
    // The scroll; the screen's clock does not advance and the lines are not updated.
    void update() override;

    int scrollOffset = -545;  // pixels the text has moved up
    int lineSpacing = 22;
    int scrollStep = 1;
    Background background;
};
