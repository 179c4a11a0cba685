#pragma once
// A gift box falling straight down like an atom: it switches its taker to the weapon of
// its colour, or powers that weapon up when it is the one in use.
#include "game/player/Bonus.h"

class BonusGiftBox final : public Bonus {
public:
    // colour: 0 red, 1 green, 2 yellow, the index of the weapon it gives.
    BonusGiftBox(double x, double y, int colour);

    void update() override;
    void collect(PlayerShip* ship) override;

    double vy = 0.0;  // fall speed, pixels per frame
    int colour;
};
