#include "platform/Clock.h"

#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"

#include <ctime>

namespace platform {

namespace {

constexpr int64_t NANOSECONDS = 1'000'000'000;

int64_t readClock(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<int64_t>(ts.tv_sec) * NANOSECONDS + ts.tv_nsec;
}

}  // namespace

int64_t performanceCounter()
{
    if (isHeadless()) {
        return headless::clockCounter();
    }
    return readClock(CLOCK_MONOTONIC);
}

int64_t performanceFrequency()
{
    return isHeadless() ? headless::CLOCK_FREQUENCY : NANOSECONDS;
}

uint32_t tickCount()
{
    if (isHeadless()) {
        return headless::clockTickCount();
    }
    // Boot time goes on counting while the machine sleeps, as the tick count does.
    return static_cast<uint32_t>(static_cast<uint64_t>(readClock(CLOCK_BOOTTIME) / 1'000'000));
}

void sleepMs(uint32_t ms)
{
    if (isHeadless()) {
        headless::stepClock(static_cast<int64_t>(ms) * 1'000'000);
        return;
    }
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000L};
    while (nanosleep(&ts, &ts) != 0) {
        // Interrupted by a signal: sleep the rest.
    }
}

}  // namespace platform
