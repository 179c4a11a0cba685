#pragma once
// An atom falling straight down: one more firepower for the weapon in use. A charity atom
// is only taken by a ship whose weapon is still weak.
#include "game/player/Bonus.h"

class BonusAtom final : public Bonus {
public:
    // From this firepower on, a charity atom is not taken.
    static constexpr int CHARITY_LIMIT = 3;

    BonusAtom(double x, double y, bool charity);

    void update() override;
    void collect(PlayerShip* ship) override;

    double vy = 0.0;  // fall speed, pixels per frame
    bool charity;
};
