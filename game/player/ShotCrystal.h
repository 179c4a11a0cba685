#pragma once
// The crystal weapon's shot: it speeds up by one pixel per frame every frame along its
// angle. From a nominal damage of 200 it shows the double crystal.
#include "game/player/PlayerShot.h"

class ShotCrystal final : public PlayerShot {
public:
    // angle: radians, -pi/2 straight up; damage: nominal.
    ShotCrystal(int player, double x, double y, double angle, int damage);

    void update() override;

    double speed = 0.0;  // pixels per frame
    double angle;
};
