#pragma once
// An atom falling straight down: one more firepower for the weapon in use. A charity atom
// is only taken by a ship whose weapon is still weak.
#include "game/player/Bonus.h"

class BonusAtom final : public Bonus {
public:
    BonusAtom(double x, double y, bool charity);

    double vy = 0.0;  // fall speed, pixels per frame
    bool charity;
};
