#pragma once
// An auto-reset event and a one-shot timer that sets it: the frame pacer's way of giving
// up the processor until the frame's period is over.
//
// A timer is kept as a deadline in its event, and the event counts as set from that
// moment on: a thread waiting on it sleeps until the earliest deadline (or a set() from
// another thread) and wakes by itself, with no timer thread to hand the signal over. On
// the headless backend no thread sleeps at all: a wait advances the virtual clock to the
// deadline, or by its whole time-out, so thousands of frames run in moments.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class Event final {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    // Waits until the event is set, or at most timeoutMs; true when it was set. Taking the
    // signal resets the event, so one signal ends exactly one wait.
    bool wait(int timeoutMs);

private:
    friend int setOneShotTimer(Event& event, int64_t delayMicroseconds);
    friend void cancelTimers(Event& event);

    // Sets the event for every deadline that has passed; needs mutex_.
    void fireDue(int64_t now);

    std::mutex mutex_;
    std::condition_variable setCondition_;
    bool signalled_ = false;
    // Pending timers, in nanoseconds of the backend's clock, earliest first.
    std::vector<int64_t> deadlines_;
};

// Sets event once, delayMicroseconds from now (0 or less: at once). Gives the timer's id,
// greater than 0, or 0 when no timer could be set.
int setOneShotTimer(Event& event, int64_t delayMicroseconds);

// Drops every timer that has not yet set event.
void cancelTimers(Event& event);

// The finest and the coarsest timer resolution, in milliseconds, that a caller may ask for.
struct TimerCapabilities {
    int periodMin;
    int periodMax;
};

TimerCapabilities timerCapabilities();

}  // namespace platform
