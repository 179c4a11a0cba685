#pragma once
// A feather thrown from a hit boss chicken or from the menu chicken: it spins, slows down
// and falls, and is gone after 50 to 99 frames.
#include "engine/Sprite.h"
#include "game/effects/Oscillator.h"

class Feather final : public Sprite {
public:
    Feather(double x, double y);
    void update() override;

    double vx;  // pixels per frame
    double vy;
    int life;  // frames left
    Oscillator spin;
};
