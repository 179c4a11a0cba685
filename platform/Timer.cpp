/*
 * Implements an auto-reset event whose timers are only sorted deadlines, checked by the waiting
 * thread itself. A wait turns passed deadlines into the signal, takes the signal if there is one,
 * and otherwise sleeps or steps the virtual clock to the next deadline or its time-out. The
 * event's mutex guards both the signal and the deadlines.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;

int64_t nowNanoseconds()
{
    if (isHeadless()) return headless::clockCounter();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch()).count();
}

std::atomic<int> lastId {0};

}  // namespace

void Event::fireDue(int64_t now)
{
    // A deadline equal to now is already due. Several due at once merge into a single signal, so
    // they end one wait, not several.
    auto due = std::upper_bound(deadlines_.begin(), deadlines_.end(), now);
    if (due == deadlines_.begin()) return;
    deadlines_.erase(deadlines_.begin(), due);
    signalled_ = true;
}

void Event::set()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    setCondition_.notify_one();
}

bool Event::wait(int timeoutMs)
{
    bool headless = isHeadless();
    std::unique_lock<std::mutex> lock(mutex_);
    // A negative time-out counts as 0, which makes the call a poll: due timers are still looked at
    // before it gives up.
    int64_t limit = nowNanoseconds() + int64_t {std::max(timeoutMs, 0)} * 1'000'000;
    for (;;) {
        int64_t now = nowNanoseconds();
        fireDue(now);
        if (signalled_) {
            signalled_ = false;
            return true;
        }
        if (now >= limit) return false;
        int64_t until = deadlines_.empty() ? limit : std::min(deadlines_.front(), limit);
        if (headless) {
            // The step is above 0, since fireDue() removed every deadline up to now and the limit
            // is still ahead.
            headless::stepClock(until - now);
        } else {
            // Waking proves nothing: it may be a signal, a new deadline or a spurious wake-up, so
            // the loop checks everything again.
            setCondition_.wait_until(lock, Steady::time_point(std::chrono::nanoseconds(until)));
        }
    }
}

int setOneShotTimer(Event& event, int64_t delayMicroseconds)
{
    int64_t deadline = nowNanoseconds() + std::max<int64_t>(delayMicroseconds, 0) * 1'000;
    {
        std::lock_guard<std::mutex> lock(event.mutex_);
        event.deadlines_.insert(std::upper_bound(event.deadlines_.begin(), event.deadlines_.end(), deadline),
                                deadline);
    }
    // A thread already waiting must wake for the new, perhaps earlier, deadline.
    event.setCondition_.notify_all();
    int id = ++lastId;
    // An atomic int wraps to negative after its largest value; numbering then starts again at 1,
    // keeping ids positive.
    if (id <= 0) id = lastId = 1;
    return id;
}

void cancelTimers(Event& event)
{
    std::lock_guard<std::mutex> lock(event.mutex_);
    // A signal already raised stays raised; only the deadlines go.
    event.deadlines_.clear();
}

TimerCapabilities timerCapabilities()
{
    // Delays are kept to the microsecond; a whole millisecond is the coarsest unit asked
    // for, and nothing limits how long a delay may be.
    return TimerCapabilities {1, 1'000'000};
}

}  // namespace platform
