#pragma once
// Seeds the game's random generator so that its next draw is one a test wants, for rules
// that hang on a single draw (a chance of 1 in N, a random point).
#include <functional>

// The seed is set again afterwards, so the wanted draw is the next one taken.
void seedForNextDraw(const std::function<bool(int draw)>& wanted);
