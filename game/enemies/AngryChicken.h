#pragma once
// A chicken that the first hit makes angry: from then on it flaps three times as fast,
// flies 5 pixels a frame faster and lays eggs four times as often.
#include "game/enemies/Chicken.h"

class AngryChicken final : public Chicken {
public:
    static constexpr double ANGRY_SPEEDUP = 5.0;  // pixels per frame
    static constexpr int ANGRY_EGG_FACTOR = 4;

    AngryChicken(double x, double y, int colour, double delay);

    void update() override;
    void hit(int damage, int player) override;

    bool angry = false;
};
