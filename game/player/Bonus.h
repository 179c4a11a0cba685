#pragma once
// The base of the pick-ups that fall or bounce through the game: food, coins, atoms and
// gift boxes. The creator appends each to the game's bonus list.
#include "engine/Sprite.h"

class PlayerShip;
class Surface;

class Bonus : public Sprite {
public:
    Bonus(double x, double y, Surface* frame);
    ~Bonus() override = default;

    // The ship's player takes the bonus: it is gone, and the time of the player's latest
    // pick-up is now.
    virtual void collect(PlayerShip* ship);

    // Atoms and gift boxes can earn both players the "teamplay" bonus.
    bool teamplayEligible = false;
};
