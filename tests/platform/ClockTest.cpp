/*
 * Checks the platform clock on two backends: the headless one against exact values, the real one
 * against lower bounds. Backend and headless clock are shared by the process, so each test selects
 * its backend through a scope object and the headless test resets the clock before and after use.
 */
#include "platform/Clock.h"

#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"

#include <gtest/gtest.h>

namespace {

// Restores the earlier backend on leaving the scope, even when a fatal assertion returns early.
class BackendScope {
public:
    explicit BackendScope(platform::BackendKind kind) : previous(platform::backend()) { platform::setBackend(kind); }
    ~BackendScope() { platform::setBackend(previous); }

private:
    platform::BackendKind previous;
};

}  // namespace

TEST(Clock, HeadlessTimeMovesOnlyWhenSetSteppedOrSlept)
{
    BackendScope scope(platform::BackendKind::Headless);
    platform::headless::resetClock();
    EXPECT_EQ(platform::performanceFrequency(), platform::headless::CLOCK_FREQUENCY);
    EXPECT_EQ(platform::performanceCounter(), 0);
    EXPECT_EQ(platform::tickCount(), 0u);
    EXPECT_EQ(platform::performanceCounter(), 0);

    platform::headless::stepClockSeconds(0.04);
    EXPECT_EQ(platform::performanceCounter(), platform::performanceFrequency() / 25);
    EXPECT_EQ(platform::tickCount(), 40u);

    platform::sleepMs(15);
    EXPECT_EQ(platform::tickCount(), 55u);
    // 55 ms make 55 million counts, so the headless counter runs at 1,000,000,000 a second.
    EXPECT_EQ(platform::performanceCounter(), 55'000'000);

    platform::headless::setTickBase(1000);
    platform::headless::setClockSeconds(2.0);
    EXPECT_EQ(platform::tickCount(), 3000u);
    // One count short of a millisecond: ticks round down, leaving just the base of 1000.
    platform::headless::setClock(999'999);
    EXPECT_EQ(platform::tickCount(), 1000u);
    platform::headless::resetClock();
}

TEST(Clock, RealCounterIsMonotonicAndSleepWaits)
{
    BackendScope scope(platform::BackendKind::Sdl);
    EXPECT_GE(platform::performanceFrequency(), 1'000'000);
    int64_t before = platform::performanceCounter();
    uint32_t ticksBefore = platform::tickCount();
    platform::sleepMs(20);
    int64_t after = platform::performanceCounter();
    EXPECT_GE(after - before, platform::performanceFrequency() / 50);
    // Allows one tick for rounding; the unsigned difference survives a wrap of the counter.
    EXPECT_GE(platform::tickCount() - ticksBefore, 19u);
}
