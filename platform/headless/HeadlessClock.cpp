/*
 * Keeps virtual time in two independent atomics, elapsed nanoseconds and a millisecond tick base,
 * which only the tick count combines.
 */
#include "platform/headless/HeadlessClock.h"

#include <atomic>
#include <cmath>

namespace platform::headless {

namespace {

std::atomic<int64_t> gNanoseconds{0};
std::atomic<uint32_t> gTickBase{0};

int64_t toNanoseconds(double seconds)
{
    return static_cast<int64_t>(std::llround(seconds * 1e9));
}

}  // namespace

int64_t clockCounter()
{
    return gNanoseconds.load();
}

uint32_t clockTickCount()
{
    // The sum is 32-bit and wraps: a base of 4294967295 with 2'000'000 ns elapsed gives 1.
    return gTickBase.load() + static_cast<uint32_t>(static_cast<uint64_t>(gNanoseconds.load() / 1'000'000));
}

void setClock(int64_t nanoseconds)
{
    gNanoseconds.store(nanoseconds);
}

void stepClock(int64_t nanoseconds)
{
    // One atomic addition, so steps made by two threads at once both count.
    gNanoseconds.fetch_add(nanoseconds);
}

void setClockSeconds(double seconds)
{
    setClock(toNanoseconds(seconds));
}

void stepClockSeconds(double seconds)
{
    stepClock(toNanoseconds(seconds));
}

void setTickBase(uint32_t milliseconds)
{
    gTickBase.store(milliseconds);
}

void resetClock()
{
    gNanoseconds.store(0);
    gTickBase.store(0);
}

}  // namespace platform::headless
