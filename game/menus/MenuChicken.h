#pragma once
// The red chicken of the menus. It waits below the screen for a while, then wanders
// slowly between random points; a left click on it throws a feather and makes it bolt
// off faster, and the tenth click sends it diving off the bottom trailing smoke, to come
// back 10 to 20 seconds later. One lives in the menus' shared decoration for the whole run,
// so it keeps its state from screen to screen and stands still while no menu is shown.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class MenuChicken final : public Enemy {
public:
    enum ChickenState : int32_t {
        waiting = 0,
        wandering = 1,
        diving = 2,
        away = 3,
    };

    static constexpr double WANDER_SPEED = 1.0;  // pixels per frame
    static constexpr double FLEE_STEP = 1.0;     // added per click
    static constexpr double MAX_FLEE_SPEED = 10.0;
    static constexpr double DIVE_SPEED = 20.0;

    MenuChicken();

    void update() override;
    void onPathDone() override;
    void onStateChange() override;

    Oscillator wings;  // the frame of "gfx/chicken-red"

private:
    void moveToRandomPoint();
    void clicked();
};
