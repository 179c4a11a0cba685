#pragma once
// The purple bolt that sergeants, the flying saucer and the mother-hen ship fire: it flies
// straight on, drawn in the frame of its heading, until it leaves the screen.
#include "game/enemies/EnemyProjectile.h"

class EnemyShot final : public EnemyProjectile {
public:
    // Veteran difficulty adds VETERAN_SPEEDUP pixels per frame to the speed asked for.
    static constexpr double VETERAN_SPEEDUP = 3.0;

    // angle in radians (pi / 2 straight down), speed in pixels per frame.
    EnemyShot(double x, double y, double angle, double speed);

    void update() override;
};
