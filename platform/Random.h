#pragma once
// The run-time library's random generator, as the game relies on it: each thread has
// a state of its own that starts at 1 and is set by srand(); every draw is 0..32767.
// The C library's rand() has another range and one state for all threads, so nothing
// in the game calls it.
#include <cstdint>

namespace platform {

constexpr int RAND_MAX_VALUE = 0x7FFF;

int rand();
void srand(uint32_t seed);
// One draw as a fraction in [0, 1): rand() / 32768.
double randFraction();

}  // namespace platform
