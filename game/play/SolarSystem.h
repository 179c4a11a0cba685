#pragma once
// The eleven systems of a game by system index, pluto (0) to the sun (10): the names the
// game announces them by and how far each body lies from the sun. The intro and the map
// place the bodies by these distances.
constexpr int SYSTEMS = 11;
constexpr int LAST_SYSTEM = SYSTEMS - 1;
constexpr int ASTEROID_BELT = 5;  // the system that is asteroids in every wave
constexpr int STAGES = 10;        // waves in a system

extern const char* const planetNames[SYSTEMS];
// Astronomical units; the sun is 0.
extern const double planetDistanceAU[SYSTEMS];
