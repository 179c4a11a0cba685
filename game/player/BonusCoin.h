#pragma once
// A coin thrown upward from a killed enemy: it bounces off the floor line and the screen's
// sides until a bounce is too slow, then vanishes. Points and treasure.
#include "game/player/Bonus.h"

class BonusCoin final : public Bonus {
public:
    static constexpr double GRAVITY = 0.5;  // pixels per frame, per frame
    static constexpr double RIGHT_EDGE = 640.0;
    static constexpr int POINTS = 1750;

    BonusCoin(double x, double y);

    void update() override;
    void collect(PlayerShip* ship) override;

    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
};
