#pragma once
// The boss chicken of the boss waves: it flies in from above and roams the upper screen
// for ever, laying eggs often; every hit that reaches it pays 50 points, and its end
// shakes the sky and scatters twenty chicken legs.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class ChickenBoss final : public Enemy {
public:
    static constexpr int HIT_POINTS_BONUS = 50;  // score of every hit
    static constexpr int EGG_ODDS = 10;          // an egg with chance 1 in this a frame
    static constexpr int LEGS = 20;
    static constexpr int SHAKE = 22;             // pixels of the sky's vertical shake

    // Starts above the screen at this x.
    explicit ChickenBoss(double x);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    // Its next random point in the upper screen.
    void onPathDone() override;

    Oscillator wings;
};
