#pragma once
// A roast chicken: it bounces like a chicken leg under lighter gravity, without spinning,
// and lies on the floor line a while. Ten times a leg's food.
#include "game/player/Bonus.h"

class BonusRoastChicken final : public Bonus {
public:
    BonusRoastChicken(double x, double y);

    int life = 0;  // frames left on the ground; 0: not counting
    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
};
