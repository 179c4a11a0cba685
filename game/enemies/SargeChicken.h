#pragma once
// The sergeant chicken: it flies in, roams the upper screen, stops to shiver for two
// seconds and fires three shots, then roams again. It lays no eggs.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class SargeChicken final : public Enemy {
public:
    enum SargeState : int32_t {
        entering = 1,
        roaming = 2,
        shivering = 3,
        firing = 4,
    };

    static constexpr double SHIVER_TIME = 2.0;  // seconds before the shots
    static constexpr double ENTRY_Y = 100.0;
    static constexpr int LEGS = 10;

    SargeChicken(double x, double y);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    void onPathDone() override;
    void onStateChange() override;

    Oscillator wings;
};
