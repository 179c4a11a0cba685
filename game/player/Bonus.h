#pragma once
// The base of the pick-ups that fall or bounce through the game: food, coins, atoms and
// gift boxes. The creator appends each to the game's bonus list.
#include "engine/Sprite.h"

class Surface;

class Bonus : public Sprite {
public:
    Bonus(double x, double y, Surface* frame);
    ~Bonus() override = default;

    // Atoms and gift boxes can earn both players the "teamplay" bonus.
    bool teamplayEligible = false;
};
