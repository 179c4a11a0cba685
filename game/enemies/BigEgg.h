#pragma once
// A big egg falling at a steady speed; shot on screen, it hatches a chicken, and past the
// bottom of the screen it is gone.
#include "game/enemies/Enemy.h"

class BigEgg final : public Enemy {
public:
    // speed in pixels per frame.
    BigEgg(double x, double y, int speed);

    void update() override;
    void kill(int player) override;
};
