#pragma once
// The scripted ship of the cut-scenes: it follows its path like an enemy, turns its
// 32-frame image toward the way it moves and draws its two engine flames behind it.
// Nothing ever hits it.
#include "game/effects/EngineFlame.h"
#include "game/enemies/Enemy.h"

class Fighter : public Enemy {
public:
    static constexpr int ROTATION_FRAMES = 32;
    static constexpr double SPEED = 4.0;  // pixels per frame
    static constexpr int FLAME_SIZE = 2;

    Fighter();
    // Runs the path, then draws the flames and the ship over them. Also serves as the
    // state machine's update: the kinds that time states call StateMachine::update.
    void update() override;

    // Where engine `flame` (0 or 1) of a ship at (x, y) heading `angle` burns: 18 pixels
    // behind it and 10 to either side.
    static PathPoint enginePosition(double x, double y, double angle, int flame);

    // The ships of the start and game-over scenes: each player's column, and the way
    // off the top of the screen.
    static constexpr double COLUMN_X = 214.0;  // the left player's
    static constexpr double COLUMN_STEP = 213.0;
    static constexpr double LEAVE_Y = -100.0;
    static constexpr double LEAVE_TANGENT_Y = -250.0;
    static double columnX(int player) { return COLUMN_X + COLUMN_STEP * player; }

    EngineFlame flames[2];
    double heading;  // radians; a ship at rest keeps the last one

protected:
    // Two bursts of `puffs` 10 pixels either side of the ship and 10 below it, under
    // everything else of the top screen.
    void smokeBelow(int puffs);
};
