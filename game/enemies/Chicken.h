#pragma once
// The ordinary chicken in one of eight colours: it waits its delay, then wanders between
// random points of the upper screen for ever, flapping and laying eggs, until it is shot.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class Chicken : public Enemy {
public:
    // colour indexes Global::imgChicken; delay in seconds before it sets off.
    Chicken(double x, double y, int colour, double delay);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    // The next random point to fly to.
    void onPathDone() override;

    Oscillator wings;  // the wing frame
    int colour;
};
