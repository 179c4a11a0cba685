#pragma once
// How many frames the scripted screens' timings take on the engine's clock, stepped in
// doubles as the clock steps them, so that a test can state a script in seconds and
// pixels and expect its frames.
#include "engine/Vyn.h"

#include <cmath>

namespace scenetiming {

// Updates of a state machine from the call that schedules a change `seconds` ahead to
// the change (the scheduling update not counted).
inline int countdownFrames(double seconds)
{
    int frames = 0;
    for (double left = seconds; left > 0.0; left -= vyn->timer.period) {
        frames++;
    }
    return frames;
}

// Updates that a path's wait of `seconds` lasts, the one that takes it included.
inline int waitFrames(double seconds)
{
    const double dt = vyn->timer.period / seconds;
    int frames = 0;
    for (double t = 0.0; t < 1.0; t += dt) {
        frames++;
    }
    return frames;
}

// Updates that a path's move along a control polygon of `length` pixels lasts at
// `speed` pixels per frame.
inline int moveFrames(double length, double speed)
{
    const double dt = speed / length;
    int frames = 0;
    for (double t = 0.0; t < 1.0; t += dt) {
        frames++;
    }
    return frames;
}

// The first update after which a screen's clock is above `seconds`.
inline int firstFrameAbove(double seconds)
{
    int frames = 0;
    for (double clock = 0.0; clock <= seconds; clock += vyn->timer.period) {
        frames++;
    }
    return frames;
}

}  // namespace scenetiming
