#include "engine/StateMachine.h"

namespace {

// The engine's fixed time step, in seconds.
double framePeriod()
{
    return 0.04;
}

}  // namespace

void StateMachine::setState(int newState, double delay, bool force)
{
    if (newState == pendingState && !force) {
        return;
    }
    pendingState = newState;
    countdown = delay;
    if (delay <= 0.0) {
        state = newState;
        onStateChange();
    }
}

void StateMachine::update()
{
    if (countdown <= 0.0) {
        return;
    }
    countdown -= framePeriod();
    if (countdown <= 0.0) {
        state = pendingState;
        onStateChange();
    }
}

void StateMachine::onStateChange()
{
}
