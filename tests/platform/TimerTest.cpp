/*
 * Checks one-shot timers and auto-reset events on two backends: a headless one, where a wait moves
 * a virtual clock, and the SDL one, where time really passes. The tests that set timers first put
 * a BackendScope on the stack, so the backend is chosen before an Event exists and put back after
 * the Event is gone. Timer delays are in microseconds, wait limits in milliseconds, and the
 * headless clock counts nanoseconds.
 */
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"

namespace {

using platform::headless::clockCounter;

class BackendScope {
public:
    // The initialiser reads the old backend before the body replaces it. Resetting the clock lets
    // the headless tests expect counts from zero.
    explicit BackendScope(platform::BackendKind kind) : previous(platform::backend())
    {
        platform::setBackend(kind);
        platform::headless::resetClock();
    }
    ~BackendScope() { platform::setBackend(previous); }

private:
    platform::BackendKind previous;
};

TEST(HeadlessTimer, WaitAdvancesVirtualTimeToTheTimer)
{
    BackendScope headless(platform::BackendKind::Headless);
    platform::Event event;
    EXPECT_GT(platform::setOneShotTimer(event, 2500), 0);
    EXPECT_TRUE(event.wait(1000));
    // 2500 µs is 2'500'000 ns: the wait ends at the timer's deadline, not at its own limit.
    EXPECT_EQ(clockCounter(), 2'500'000);
    // Auto-reset: the one signal ended one wait; the next times out after its full limit.
    EXPECT_FALSE(event.wait(1000));
    EXPECT_EQ(clockCounter(), 1'002'500'000);
}

TEST(HeadlessTimer, TimerBeyondTheLimitFiresOnALaterWait)
{
    BackendScope headless(platform::BackendKind::Headless);
    platform::Event event;
    platform::setOneShotTimer(event, 1'500'000);
    // The timer is due at 1.5 s, past the 1 s limit, but stays pending: the second wait advances
    // only the remaining 0.5 s.
    EXPECT_FALSE(event.wait(1000));
    EXPECT_EQ(clockCounter(), 1'000'000'000);
    EXPECT_TRUE(event.wait(1000));
    EXPECT_EQ(clockCounter(), 1'500'000'000);
}

TEST(HeadlessTimer, SetEventAndCancelledTimer)
{
    BackendScope headless(platform::BackendKind::Headless);
    platform::Event event;
    event.set();
    event.set();  // a set event stays set once, not twice
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0));

    platform::setOneShotTimer(event, 100);
    platform::cancelTimers(event);
    // A surviving timer would end this wait at 0.1 ms instead of 5 ms.
    EXPECT_FALSE(event.wait(5));
    EXPECT_EQ(clockCounter(), 5'000'000);
}

TEST(RealTimer, SetsTheEventAfterItsDelay)
{
    BackendScope real(platform::BackendKind::Sdl);
    platform::Event event;
    // Read before the timer is set, so the measured span cannot come out shorter than the delay.
    auto begin = std::chrono::steady_clock::now();
    ASSERT_GT(platform::setOneShotTimer(event, 3000), 0);
    EXPECT_TRUE(event.wait(1000));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::microseconds(3000));
    EXPECT_FALSE(event.wait(0));
}

TEST(RealTimer, CancelledOrOrphanedTimersSetNothing)
{
    BackendScope real(platform::BackendKind::Sdl);
    platform::Event event;
    platform::setOneShotTimer(event, 2000);
    platform::cancelTimers(event);
    EXPECT_FALSE(event.wait(10));

    // An event that goes away before its timer fires takes the timer with it.
    for (int i = 0; i < 20; ++i) {
        auto doomed = std::make_unique<platform::Event>();
        // Every third timer, from i = 0, has no delay, so events are destroyed both with a timer
        // due at once and with one 500 µs away.
        platform::setOneShotTimer(*doomed, i % 3 == 0 ? 0 : 500);
        doomed.reset();
    }
    // Timers in order of their deadlines, whatever the order they were set in.
    platform::Event late;
    platform::Event early;
    platform::setOneShotTimer(late, 20'000);
    platform::setOneShotTimer(early, 1'000);
    EXPECT_TRUE(early.wait(1000));
    EXPECT_FALSE(late.wait(0));
    EXPECT_TRUE(late.wait(1000));
}

TEST(TimerCapabilities, MillisecondResolution)
{
    platform::TimerCapabilities caps = platform::timerCapabilities();
    EXPECT_EQ(caps.periodMin, 1);
    EXPECT_GE(caps.periodMax, 1000);
}

}  // namespace
