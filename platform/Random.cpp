/*
 * Steps a per-thread linear congruential state modulo 2^32 and hands out bits 16 to 30 of it.
 */
#include "platform/Random.h"

namespace platform {

namespace {
thread_local uint32_t tState = 1;
}

int rand()
{
    tState = tState * 214013u + 2531011u;
    // From the starting state 1 the state becomes 2745024, so the first draw is 41.
    return static_cast<int>((tState >> 16) & 0x7FFF);
}

double randFraction()
{
    return rand() / (RAND_MAX_VALUE + 1.0);
}

void srand(uint32_t seed)
{
    tState = seed;
}

}  // namespace platform
