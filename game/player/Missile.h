#pragma once
// A missile: it flies from the ship, speeding up, to the point (320, 200) and detonates
// there, striking every enemy with 2500 and clearing every enemy projectile. It collides
// with nothing on the way and trails smoke.
#include "game/player/PlayerShot.h"

class Missile final : public PlayerShot {
public:
    // Where the missile aims.
    static constexpr double TARGET_X = 320.0;
    static constexpr double TARGET_Y = 200.0;
    static constexpr int DAMAGE = 2500;

    Missile(int player, double x, double y);

    void update() override;

    double heading;       // radians, toward the target point
    double trailHeading;  // the opposite way, in [0, 2 pi)
    double speed = 0.0;   // pixels per frame

private:
    bool hasArrived() const;
    void detonate();
};
