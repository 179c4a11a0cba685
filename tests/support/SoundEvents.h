#pragma once
// The sounds that a run of frames started, read from the headless device's events: a
// sound played again is stopped first, and earlier sounds end on their own, so a test of
// what was played reads the "play ..." events alone.
#include <string>
#include <vector>

std::vector<std::string> playsOf(const std::vector<std::string>& events);
