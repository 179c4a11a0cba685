#pragma once
// The headless backend's virtual time, counted in nanoseconds from 0. It moves only when
// a test sets or steps it, or when the program sleeps (sleepMs adds the milliseconds).
// The tick count is the tick base (0 unless a test sets it) plus the virtual time in
// whole milliseconds. Safe to use from several threads.
#include <cstdint>

namespace platform::headless {

// Counts per second of the headless performance counter.
constexpr int64_t CLOCK_FREQUENCY = 1'000'000'000;

int64_t clockCounter();
uint32_t clockTickCount();

void setClock(int64_t nanoseconds);
void stepClock(int64_t nanoseconds);
void setClockSeconds(double seconds);
void stepClockSeconds(double seconds);
void setTickBase(uint32_t milliseconds);

// Back to time 0 with tick base 0.
void resetClock();

}  // namespace platform::headless
