#pragma once
// The frame pacer: when the current frame began, the frame period, and at the end of each
// frame a wait for what is left of the period. Time lost by a long frame is not made up.
#include "platform/Timer.h"

class VynTimer final {
public:
    VynTimer() = default;
    VynTimer(const VynTimer&) = delete;
    VynTimer& operator=(const VynTimer&) = delete;

    // The current frame begins now; period in seconds.
    void start(double period);
    double getElapsed() const;
    // Waits until the period since the frame began has passed, then begins the next frame.
    void wait();

    // The longest period the pacer can wait out, in seconds: the fallback sleep counts its
    // milliseconds in 32 bits.
    static constexpr double MAX_PERIOD = 4294967.295;

    double startTime = 0.0;  // seconds, clock reading at which the current frame began
    double period = 0.0;     // seconds
    double lateness = 0.0;   // seconds the last wait ended after its target; negative when before

private:
    static double now();

    platform::Event event;
};
