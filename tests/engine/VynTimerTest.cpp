/*
 * Checks frame pacing and timekeeping against a virtual clock that counts nanoseconds. A pacing
 * test starts the timer with a period in seconds, may step the clock by hand to stand for a
 * frame's work, then calls wait() and measures how far the clock moved. wait() also sets the
 * lateness and begins the next period, so it can be called again without start(). The remaining
 * tests look at the clock source behind the timer and at what it logs on creation.
 */
#include "engine/VynTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TimeKeeper.h"
#include "engine/Vyn.h"
#include "platform/headless/HeadlessClock.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::headless::clockCounter;
using platform::headless::stepClockSeconds;

double clockSeconds()
{
    // One count is a nanosecond, so 40'000'000 counts read as 0.04.
    return static_cast<double>(clockCounter()) * 1e-9;
}

class VynTimerTest : public EngineFixture {};

TEST_F(VynTimerTest, IdleFrameWaitsOutThePeriod)
{
    VynTimer& timer = engine().timer;
    timer.start(0.04);
    double begin = clockSeconds();
    EXPECT_DOUBLE_EQ(timer.startTime, begin);
    stepClockSeconds(0.005);
    EXPECT_NEAR(timer.getElapsed(), 0.005, 1e-9);
    timer.wait();
    EXPECT_NEAR(clockSeconds() - begin, 0.04, 1e-6);
    EXPECT_NEAR(timer.lateness, 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(timer.startTime, clockSeconds());
}

TEST_F(VynTimerTest, LongFrameIsNotMadeUp)
{
    VynTimer& timer = engine().timer;
    timer.start(0.04);
    double begin = clockSeconds();
    stepClockSeconds(0.1);
    timer.wait();
    // No wait at all after an overrun; the lateness shows by how much.
    EXPECT_NEAR(clockSeconds() - begin, 0.1, 1e-9);
    // Lateness is the elapsed time minus the period: 0.1 - 0.04 = 0.06. It turns negative when a
    // wait ends early.
    EXPECT_NEAR(timer.lateness, 0.06, 1e-9);
    // The next frame gets its full period.
    double next = clockSeconds();
    timer.wait();
    EXPECT_NEAR(clockSeconds() - next, 0.04, 1e-6);
}

TEST_F(VynTimerTest, RemainderUnderAMillisecondIsStillWaited)
{
    VynTimer& timer = engine().timer;
    timer.start(0.04);
    double begin = clockSeconds();
    // This leaves 0.5 ms of the period, which a wait in whole milliseconds would drop.
    stepClockSeconds(0.0395);
    timer.wait();
    EXPECT_NEAR(clockSeconds() - begin, 0.04, 1e-6);
}

TEST_F(VynTimerTest, IdleFramesMoveTheVirtualClockByExactlyOnePeriodEach)
{
    // Far from time 0, the period's seconds no longer come out whole in doubles.
    platform::headless::setClock(7'654'321'000'000);
    const int64_t begin = clockCounter();
    VynTimer& timer = engine().timer;
    timer.start(0.04);
    for (int frame = 0; frame < 1000; ++frame) {
        timer.wait();
    }
    // Compared in whole counts, because a tolerance would hide a small drift per frame. The total
    // of 40'000'000'000 does not fit in 32 bits.
    EXPECT_EQ(clockCounter() - begin, 1000 * int64_t{40'000'000});
}

TEST_F(VynTimerTest, WaitGivesUpAfterOneSecondWithAWarning)
{
    VynTimer& timer = engine().timer;
    timer.start(2.5);
    double begin = clockSeconds();
    timer.wait();
    EXPECT_NEAR(clockSeconds() - begin, 1.0, 1e-9);
    EXPECT_NEAR(timer.lateness, -1.5, 1e-9);
    std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "VynTimer::wait(): Warning: Event::Lock() timed out!"), 1);
}

TEST_F(VynTimerTest, TimeKeeperLogsItsStartInOrder)
{
    std::vector<std::string> lines = logLines();
    std::vector<std::string> keeper;
    for (const std::string& line : lines) {
        // A match at position 0 means the line starts with the prefix, whose 26 characters are
        // then cut off.
        if (line.rfind("TimeKeeper::TimeKeeper(): ", 0) == 0) keeper.push_back(line.substr(26));
    }
    const std::vector<std::string> expected = {
        "Starting...",
        "Created high performance counter, 1000000000 Hz.",
        "Sleep() accuracy: 0.000 ms.",
        "Multimedia timer granularity: wPeriodMin=1",
        "Multimedia timer granularity: wPeriodMax=1000000",
        "Using a timer granularity of 1 ms.",
        "Started.",
    };
    EXPECT_EQ(keeper, expected);
    EXPECT_TRUE(engine().pTimeKeeper->bUseCounter);
    EXPECT_EQ(engine().pTimeKeeper->timerPeriod, 1);
}

TEST_F(VynTimerTest, TickCountClockStaysPositivePastTwoToThe31)
{
    TimeKeeper& keeper = *engine().pTimeKeeper;
    keeper.bUseCounter = false;
    keeper.secondsPerCount = 0.0;
    // As a signed 32-bit number this tick count would be negative. The clock set below adds
    // 5'000'000 ns, which is 5 ticks of a millisecond.
    platform::headless::setTickBase(0x80000000u);
    platform::headless::setClock(5'000'000);
    EXPECT_DOUBLE_EQ(keeper.getTime(), (2147483648.0 + 5.0) * 0.001);
    // The tick base belongs to the headless platform and not to this keeper, so it is put back.
    platform::headless::setTickBase(0);
}

TEST_F(VynTimerTest, SleepsWhenTheSystemHasNoTimer)
{
    // The plain sleep keeps whole milliseconds only.
    engine().osName = "Windows95";
    VynTimer& timer = engine().timer;
    timer.start(0.04);
    double begin = clockSeconds();
    stepClockSeconds(0.0025);
    timer.wait();
    // After the 2.5 ms step 37.5 ms remain; 37 are slept, so the frame ends at 39.5 ms, half a
    // millisecond early.
    EXPECT_NEAR(clockSeconds() - begin, 0.0395, 1e-9);
    EXPECT_NEAR(timer.lateness, -0.0005, 1e-9);
}

}  // namespace
