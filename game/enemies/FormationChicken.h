#pragma once
// A chicken of a formation: it sits where the wave placed it until its delay has passed,
// flies to its slot, sways with the formation and, from system 1 on, now and then dives
// at a player's ship and returns to its slot.
#include "game/effects/Oscillator.h"
#include "game/enemies/Enemy.h"

class FormationChicken final : public Enemy {
public:
    enum FormationState : int32_t {
        waiting = 0,
        entering = 1,
        returning = 2,
        inFormation = 3,
        diving = 4,
    };

    // Pixels per frame with the arc length off: every entry move lasts 64 frames.
    static constexpr double ENTRY_SPEED = 10.0;
    // A dive or a return sets off upward, this many times the path speed.
    static constexpr double LIFT = 25.0;
    // In formation a chicken dives with chance system in DIVE_ODDS a frame.
    static constexpr int DIVE_ODDS = 10000;

    // Its slot in the formation, pixels; delay in seconds. The wave places it.
    FormationChicken(double slotX, double slotY, int colour, double delay);

    void update() override;
    void kill(int player) override;
    void hit(int damage, int player) override;
    void onPathDone() override;
    void onStateChange() override;

    Oscillator wings;
    int colour;
    double slotX;
    double slotY;

private:
    void widenFormationBox() const;
};
