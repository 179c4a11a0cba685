#pragma once
// A ship of the start scene, one per player, parked in its column without flames. A fresh
// press of its player's fire control joins that player to the game; a second later the
// ship climbs off the top of the screen, and the first ship to leave ends the scene.
#include "game/scenes/Fighter.h"

class FighterLaunch final : public Fighter {
public:
    enum LaunchState : int32_t {
        waiting = 1,
        joined = 2,
        launching = 3,
    };

    static constexpr double LAUNCH_DELAY = 1.0;  // seconds from the join to the climb
    static constexpr double PARK_Y = 300.0;
    static constexpr double LAUNCH_SPEED = 7.0;  // pixels per frame
    static constexpr int LAUNCH_FLAME_SIZE = 5;

    explicit FighterLaunch(int player);
    void update() override;
    // The climb is over: the scene on top is finished.
    void onPathDone() override;
    void onStateChange() override;

    int player;  // 0 left, 1 right
};
