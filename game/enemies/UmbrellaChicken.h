#pragma once
// A chicken floating down under an umbrella at a steady speed; shot on screen, it drops
// the chicken it carried, and past the bottom of the screen it is gone.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class UmbrellaChicken final : public Enemy {
public:
    static constexpr double HATCH_BELOW = 12.0;  // pixels below the umbrella
    static constexpr int HATCHED_COLOUR = 4;     // cyan

    UmbrellaChicken(double x, double y);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;

    Oscillator wings;  // over the umbrella frames
};
