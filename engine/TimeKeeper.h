#pragma once
// The engine's clock: seconds as a double from the high-resolution performance counter,
// or from the millisecond tick count when the system has no counter. Only differences of
// its readings mean anything.
#include <cstdint>

class TimeKeeper final {
public:
    TimeKeeper();
    ~TimeKeeper();
    TimeKeeper(const TimeKeeper&) = delete;
    TimeKeeper& operator=(const TimeKeeper&) = delete;

    double getTime() const;

    // 1 / counter frequency; 0 when the tick count is used.
    double secondsPerCount = 0.0;
    bool bUseCounter = false;
    // The timer resolution asked for the run, in milliseconds.
    int32_t timerPeriod = 0;
};
