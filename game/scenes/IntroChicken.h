#pragma once
// The simple flying chicken of the intro: it flaps and flies straight at its speed, and
// never dies by itself. A hit one flaps twice as fast.
#include "engine/Sprite.h"
#include "game/effects/Oscillator.h"

class SurfaceChain;

class IntroChicken final : public Sprite {
public:
    // speed in pixels per frame, negative to the left; it picks the chain drawn.
    IntroChicken(double x, double y, double speed);
    void update() override;

    double speed;
    Oscillator wings;
    SurfaceChain* chain;  // not owned
    bool hit = false;
};
