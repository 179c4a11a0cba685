#pragma once
// An auto-reset event and a one-shot timer that sets it: the frame pacer's way of giving
// up the processor until the frame's period is over.
//
// On the headless backend no thread sleeps: a pending timer only records when, in the
// clock's virtual time, it fires, and a wait advances the virtual clock to that moment
// (or by the whole time-out), so thousands of frames run in moments.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

class Event final {
public:
    Event() = default;
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    // Waits until the event is set, or at most timeoutMs; true when it was set. Taking the
    // signal resets the event, so one set() ends exactly one wait.
    bool wait(int timeoutMs);

private:
    friend int setOneShotTimer(Event& event, int64_t delayMicroseconds);
    friend void cancelTimers(Event& event);

    std::mutex mutex_;
    std::condition_variable setCondition_;
    bool signalled_ = false;
    // Headless: the virtual time, in nanoseconds, at which a pending timer sets the event.
    bool virtualPending_ = false;
    int64_t virtualFireTime_ = 0;
};

// Sets event once, delayMicroseconds from now (0 or less: at once). Gives the timer's id,
// greater than 0, or 0 when no timer could be set.
int setOneShotTimer(Event& event, int64_t delayMicroseconds);

// Drops every timer that has not yet set event.
void cancelTimers(Event& event);

}  // namespace platform

namespace platform {

// The finest and the coarsest timer resolution, in milliseconds, that a caller may ask for.
struct TimerCapabilities {
    int periodMin;
    int periodMax;
};

TimerCapabilities timerCapabilities();

}  // namespace platform
