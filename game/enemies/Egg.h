#pragma once
// The egg a chicken lays: it falls whole until it lands near the bottom of the screen,
// then stays where it landed while its breaking frames play, and can still be touched
// until they end.
#include "game/enemies/EnemyProjectile.h"

class Egg final : public EnemyProjectile {
public:
    // Veteran difficulty adds VETERAN_SPEEDUP pixels per frame to the speed asked for.
    static constexpr double VETERAN_SPEEDUP = 2.0;
    static constexpr double GROUND_Y = 450.0;  // below this the egg lands

    // angle in radians (pi / 2 straight down), speed in pixels per frame.
    Egg(double x, double y, double angle, double speed);

    void update() override;
    // Still flying: the whole egg, frame 0 of its chain.
    bool isWhole() const;
};
