#pragma once
// A puff of up to MAXSPARCS smoke particles, drawn in screen coordinates (without the
// camera); dead once no particle is alive.
#include "engine/ListItem.h"
#include "game/effects/Sparc.h"

class Smoke final : public ListItem {
public:
    // direction and spread in radians; a full circle is a spread of 2 pi.
    Smoke(double x, double y, int numSparcs, double maxSpeed, double direction, double spread);
    void update() override;

    Sparc sparcs[MAXSPARCS];
    int numSparcs;
};
