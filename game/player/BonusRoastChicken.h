#pragma once
// A roast chicken: it bounces like a chicken leg under lighter gravity, without spinning,
// and lies on the floor line a while. Ten times a leg's food.
#include "game/player/Bonus.h"

class BonusRoastChicken final : public Bonus {
public:
    static constexpr double GRAVITY = 0.25;  // pixels per frame, per frame
    static constexpr int FOOD = 10;

    BonusRoastChicken(double x, double y);

    void update() override;
    void collect(PlayerShip* ship) override;

    int life = 0;  // frames left on the ground; 0: not counting
    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
};
