#pragma once
// A chicken leg thrown from a killed enemy: it bounces, spinning, comes to rest on the
// floor line and lies there a while. Food toward the next missile.
#include "game/player/Bonus.h"

class BonusChickenLeg final : public Bonus {
public:
    static constexpr double GRAVITY = 0.5;  // pixels per frame, per frame
    static constexpr int POINTS = 250;

    BonusChickenLeg(double x, double y);

    void update() override;
    void collect(PlayerShip* ship) override;

    int life = 0;  // frames left on the ground; 0: not counting
    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
    double spin = 0.0;       // radians; picks the frame of the rotation chain
    double spinSpeed = 0.0;  // radians per frame
};
