#pragma once
// A chicken that keeps flying at a player's ship, turned toward where it flies; one that
// is leaving is gone once it has flown off the screen.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class AttackChicken final : public Enemy {
public:
    static constexpr int HEADINGS = 32;      // of its chain, each WING_FRAMES frames
    static constexpr int WING_FRAMES = 8;
    static constexpr int AIM_SCATTER = 50;   // pixels around the ship it flies to

    // delay in seconds before it sets off.
    AttackChicken(double x, double y, double delay);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    // Off screen it is gone; else it flies at a ship.
    void onPathDone() override;

    Oscillator wings;  // 0 to WING_FRAMES - 1
    double heading;    // radians
    bool leaving = false;
};
