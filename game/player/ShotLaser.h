#pragma once
// The laser weapon's beam: it lives for one update, in which it strikes the lowest enemy
// above it whose bounding circle spans its x and is drawn from there (or, when nothing is
// there, from a random height above the screen) down to its own y. It does four fifths of
// its nominal damage.
#include "game/player/PlayerShot.h"

class ShotLaser final : public PlayerShot {
public:
    // The angle is not kept: every beam is vertical. damage: nominal.
    ShotLaser(int player, double x, double y, double angle, int damage);

    void update() override;

private:
    Enemy* findTarget() const;
    void drawBeam(double top);
};
