#pragma once
// The mother-hen ship that closes saturn, mars and the sun: it flies in to the middle of
// the screen and fires rings of shots, thicker as it cracks. Each time its hit points run
// out it cracks one stage further instead of dying, its hit points refilled, dropping an
// atom and sending out rings of chickens. At saturn it leaves after its second crack, at
// mars after its fourth; at the sun the sixth crack sets it roaming, and destroyed it
// pays every player in play a bonus for his lives and missiles left.
#include "game/enemies/Enemy.h"

class MotherEgg final : public Enemy {
public:
    enum MotherEggState : int32_t {
        entering = 1,
        roaming = 2,
        leaving = 3,
    };

    static constexpr int LAST_CRACK = 6;
    static constexpr int HIT_SCORE = 100;            // every hit, even while it leaves
    static constexpr int LIFE_BONUS = 25000;         // a life left, at its destruction
    static constexpr int MISSILE_BONUS = 10000;      // a missile left
    static constexpr int RING_INTERVAL = 50;         // frames between rings of shots
    static constexpr double RING_SHOT_SPEED = 5.0;   // pixels per frame
    static constexpr double AIMED_SHOT_SPEED = 10.0;
    static constexpr double RING_CHICKEN_WAIT = 10000.0;  // seconds: they hold their place

    MotherEgg();

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    void onPathDone() override;
    void onStateChange() override;

    int crackStage = 0;  // 0 to LAST_CRACK; also its frame

private:
    void fire();
    void fireRing(int shots);
    void fireAimed();
    void crack();
    void roam();
    void sendRing(int ring);
};
