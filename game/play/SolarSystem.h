#pragma once
// The eleven systems of a game by system index, pluto (0) to the sun (10): the names the
// game announces them by and how far each body lies from the sun. The intro and the map
// place the bodies by these distances.
constexpr int SYSTEMS = 11;

extern const char* const planetNames[SYSTEMS];
// Astronomical units; the sun is 0.
extern const double planetDistanceAU[SYSTEMS];
