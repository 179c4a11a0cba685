#pragma once
// A ship of the game-over scene, one per player who joined. After a wait (longer for the
// right player) it rises from below the screen: to y 240, where it opens the name entry
// for a player whose score beats the tenth place of the hall of fame, or straight off the
// top. The scene ends when the last ship of its list has left.
#include "game/scenes/Fighter.h"

class FighterGameOver final : public Fighter {
public:
    // Only records which way the ship flies; no countdown ever runs.
    enum GameOverState : int32_t {
        rising = 1,  // to the name entry
        leaving = 2,
    };

    static constexpr double START_Y = 550.0;  // below the screen
    static constexpr double NAME_ENTRY_Y = 240.0;
    static constexpr double WAIT = 1.0;  // seconds before the left player's ship sets off
    static constexpr double WAIT_STEP = 2.5;  // more for the right player's
    static constexpr double PAUSE = 1.0;  // seconds at y 240 once the name entry is closed
    static constexpr int LEAVE_FLAME_SIZE = 3;
    static constexpr int CLIMB_FLAME_SIZE = 5;

    explicit FighterGameOver(int player);
    void onPathDone() override;

    int player;  // 0 left, 1 right
};
