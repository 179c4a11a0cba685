#include "engine/TimeKeeper.h"

#include <cinttypes>

#include "engine/ErrorManager.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

TimeKeeper::TimeKeeper()
{
    VYN_LOG("Starting...");
    int64_t frequency = platform::performanceFrequency();
    if (frequency == 0) {
        VYN_LOG("QueryPerformanceFrequency failed (no high-performance counter available).");
    } else {
        VYN_LOG("Created high performance counter, %" PRId64 " Hz.", frequency);
        bUseCounter = true;
        secondsPerCount = 1.0 / static_cast<double>(frequency);
    }

    // How far a one-millisecond sleep overruns: the first sleep starts us on a tick.
    platform::sleepMs(1);
    double t0 = getTime() + 0.001;
    platform::sleepMs(1);
    double t1 = getTime();
    VYN_LOG("Sleep() accuracy: %.3lf ms.", (t1 - t0) * 1000.0);

    platform::TimerCapabilities caps = platform::timerCapabilities();
    VYN_LOG("Multimedia timer granularity: wPeriodMin=%d", caps.periodMin);
    VYN_LOG("Multimedia timer granularity: wPeriodMax=%d", caps.periodMax);
    timerPeriod = caps.periodMin < 1 ? 1 : caps.periodMin;
    if (caps.periodMax < timerPeriod) timerPeriod = caps.periodMax;
    VYN_LOG("Using a timer granularity of %d ms.", timerPeriod);
    VYN_LOG("Started.");
}

// The platform's timers keep their resolution for the whole run; there is nothing to give back.
TimeKeeper::~TimeKeeper() = default;

double TimeKeeper::getTime() const
{
    if (bUseCounter) return static_cast<double>(platform::performanceCounter()) * secondsPerCount;
    return static_cast<double>(platform::tickCount()) * 0.001;
}
