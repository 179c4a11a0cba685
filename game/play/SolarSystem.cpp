/*
 * Holds two parallel tables indexed by system, so their entries must keep the same order.
 */
#include "game/play/SolarSystem.h"

const char* const planetNames[SYSTEMS] = {
    "pluto", "neptune", "uranus", "saturn", "jupiter", "the asteroid belt", "mars", "earth", "venus", "mercury", "the sun",
};

const double planetDistanceAU[SYSTEMS] = {39.5, 30.1, 19.2, 9.5, 5.2, 3.0, 1.5, 1.0, 0.67, 0.39, 0.0};
