#pragma once
// Time as the engine sees it: a monotonic high-resolution counter with its frequency in
// counts per second, and a millisecond tick count since boot (wrapping after about 49.7
// days), which also seeds the game's random generator. On the headless backend both run
// on a virtual time that tests set and step (platform/headless/HeadlessClock.h), and
// sleepMs advances that time instead of waiting.
#include <cstdint>

namespace platform {

int64_t performanceCounter();
int64_t performanceFrequency();
uint32_t tickCount();
void sleepMs(uint32_t ms);

}  // namespace platform
