#pragma once
// The zigzag weapon's shot: it flies straight at a steady speed along its angle (the
// name is its image's) and does a quarter more than its nominal damage. Its image grows
// at nominal damages of 200 and 400.
#include "game/player/PlayerShot.h"

class ShotZigzag final : public PlayerShot {
public:
    // angle: radians, -pi/2 straight up; damage: nominal.
    ShotZigzag(int player, double x, double y, double angle, int damage);

    void update() override;

    double speed = 14.0;  // pixels per frame
    double angle;
};
