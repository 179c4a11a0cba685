#include "engine/VynTimer.h"

#include <cmath>
#include <cstdint>

#include "engine/ErrorManager.h"
#include "engine/TimeKeeper.h"
#include "engine/Vyn.h"
#include "platform/Clock.h"

namespace {

// The longest a frame's wait may take before the pacer gives up on its timer, in ms.
constexpr int WAIT_LIMIT_MS = 1000;

}  // namespace

double VynTimer::now()
{
    if (vyn != nullptr && vyn->pTimeKeeper != nullptr) return vyn->pTimeKeeper->getTime();
    // Without an engine (a benchmark of the pacer alone) the counter is read directly.
    return static_cast<double>(platform::performanceCounter()) / static_cast<double>(platform::performanceFrequency());
}

void VynTimer::start(double newPeriod)
{
    startTime = now();
    period = newPeriod;
}

double VynTimer::getElapsed() const
{
    return now() - startTime;
}

void VynTimer::wait()
{
    double target = startTime + period;
    double remaining = target - now();
    if (remaining > 0.0) {
        bool timed = false;
        if (vyn == nullptr || vyn->osName != "Windows95") {
            // To the nearest microsecond the platform's timer keeps: the remaining time is
            // a difference of two clock readings in doubles, and a whole period can come
            // out a hair short of its microseconds, so truncating would lose one in most
            // frames (and the headless clock would fall behind by one every such frame).
            auto delay = static_cast<int64_t>(std::llround(remaining * 1e6));
            if (platform::setOneShotTimer(event, delay) != 0) {
                timed = true;
                if (!event.wait(WAIT_LIMIT_MS)) VYN_LOG("Warning: Event::Lock() timed out!");
            }
        }
        if (!timed) platform::sleepMs(static_cast<uint32_t>(remaining * 1000.0));
    }
    lateness = now() - target;
    startTime = now();
}
