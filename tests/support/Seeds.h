#pragma once
// Seeds the game's random generator so that its next draw is one a test wants, for rules
// that hang on a single draw (a chance of 1 in N, a random point).
#include <functional>

// The seed is set again afterwards, so the wanted draw is the next one taken.
void seedForNextDraw(const std::function<bool(int draw)>& wanted);

// How many draws the generator has taken since it was seeded with `seed` (up to `limit`;
// -1 beyond it). It draws to find out, so the generator's state is not kept.
int drawsSinceSeed(unsigned seed, int limit = 100000);
