#pragma once
// A coin thrown upward from a killed enemy: it bounces off the floor line and the screen's
// sides until a bounce is too slow, then vanishes. Points and treasure.
#include "game/player/Bonus.h"

class BonusCoin final : public Bonus {
public:
    BonusCoin(double x, double y);

    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
};
