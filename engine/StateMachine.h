#pragma once
// A current state, a pending state and a countdown in seconds of game time. The owner
// calls update() once per frame at the point of its frame it chooses, so a countdown
// only runs while its owner is being updated. State numbers belong to the deriving class.
#include <cstdint>

class StateMachine {
public:
    StateMachine() = default;
    virtual ~StateMachine() = default;

    // Schedules newState after delay seconds, or enters it at once for a delay of zero or
    // less. Asking again for the state already pending is ignored unless force is set,
    // so repeating the call every frame does not postpone the change.
    void setState(int newState, double delay, bool force);

    // Counts the countdown down by one frame period and makes the pending change when
    // it reaches zero.
    virtual void update();

    // Called after every change of state; reads state.
    virtual void onStateChange();

    int32_t state = 0;
    // Greater than zero only while a change is pending.
    double countdown = 0.0;
    int32_t pendingState = 0;
};
