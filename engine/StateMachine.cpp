#include "engine/StateMachine.h"

#include "engine/Vyn.h"

namespace {

// The engine's fixed time step, in seconds; the default one outside the engine's life.
double framePeriod()
{
    return vyn != nullptr ? vyn->timer.period : Vyn::DEFAULT_FRAME_PERIOD;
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
