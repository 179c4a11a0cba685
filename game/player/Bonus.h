#pragma once
// The base of the pick-ups that fall or bounce through the game: food, coins, atoms and
// gift boxes. The creator appends each to the game's bonus list; a ship that touches one
// collects it.
#include "engine/Sprite.h"

class PlayerShip;
class Surface;

class Bonus : public Sprite {
public:
    // Where falling and bouncing bonuses meet the floor, and where falling ones are gone.
    static constexpr double FLOOR_Y = 460.0;
    static constexpr double GONE_Y = 500.0;
    // A floor contact slower than this, pixels per frame, ends the bouncing.
    static constexpr double SLOWEST_BOUNCE = 0.5;

    Bonus(double x, double y, Surface* frame);
    ~Bonus() override = default;

    // The ship's player takes the bonus: it is gone and the time of the player's latest
    // pick-up is now; an atom or a gift box taken in the same short span as a pick-up of
    // the other player far away pays both the "teamplay" bonus. The kinds do their own
    // work first.
    virtual void collect(PlayerShip* ship);

    // Atoms and gift boxes can earn both players the "teamplay" bonus.
    bool teamplayEligible = false;

protected:
    // Drawn where it is, then one step down; gone below GONE_Y.
    void fall(double vy);
    // One frame of a bonus thrown out that bounces on the floor line, losing half its
    // speed at each bounce, until a bounce would be slower than half a pixel a frame;
    // then it lies for 10 to 59 frames and is gone. True while it lies still.
    bool bounce(int& life, double& vx, double& vy, double gravity);
    // The pick-up sparkle at the bonus.
    void sparkle();
};
