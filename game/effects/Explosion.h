#pragma once
// A burst of up to MAXSPARCS sparks, drawn in screen coordinates (without the camera);
// dead once no spark is alive.
#include "engine/ListItem.h"
#include "game/effects/Sparc.h"

class Explosion final : public ListItem {
public:
    // direction and spread in radians; a full circle is a spread of 2 pi.
    Explosion(double x, double y, int numSparcs, double maxSpeed, double direction, double spread);
    void update() override;

    Sparc sparcs[MAXSPARCS];
    int numSparcs;
};
