#pragma once
// The ending picture: a slow camera pan over a painted scene to its own music, with an
// overlay after a minute. It waits for the player; leaving it restarts the music it
// interrupted (the game-over scene's).
#include "game/core/Context.h"
#include "game/core/StreamingSound.h"

class ContextEnding final : public Context {
public:
    static constexpr double OVERLAY_TIME = 60.0;  // seconds

    // Stops the stack's current music and plays its own at once, so it already plays
    // under the story above it.
    ContextEnding();
    void update() override;
    void activate() override;
    // Stops its music and plays the previous player again from the start of its playlist.
    void finish() override;

    StreamingSound music;
    StreamingSound* previousMusic;  // not owned
};
