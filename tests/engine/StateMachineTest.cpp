/*
 * Drives a StateMachine by hand, one update() per frame, to pin down when setState() takes effect:
 * at once, after a counted delay, or not at all. Recorder logs the state at each call of the hook,
 * and updatesUntilChange() turns that log into a number of frames to compare with the delay. Most
 * tests count frames of 0.04 s without starting an engine; the last one starts an engine at 0.02 s
 * and expects the count to follow.
 */
#include "engine/StateMachine.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The state is logged before chain runs, so a change made inside the hook lands after the outer
// one in entered.
struct Recorder : StateMachine {
    void onStateChange() override
    {
        entered.push_back(state);
        if (chain) {
            chain(*this);
        }
    }
    std::vector<int> entered;
    void (*chain)(Recorder&) = nullptr;
};

// The number of updates until the pending change happens, or -1 within the limit.
int updatesUntilChange(Recorder& machine, int limit = 1000)
{
    // The log's size is watched rather than state, so entering the same state again counts as a
    // change too.
    std::size_t before = machine.entered.size();
    for (int k = 1; k <= limit; ++k) {
        machine.update();
        if (machine.entered.size() != before) {
            return k;
        }
    }
    return -1;
}

}  // namespace

TEST(StateMachine, StartsInStateZeroWithNothingPending)
{
    Recorder machine;
    EXPECT_EQ(machine.state, 0);
    EXPECT_EQ(machine.pendingState, 0);
    EXPECT_EQ(machine.countdown, 0.0);
    // State 0 is already current and force is off, so the request is dropped and countdown stays
    // at 0.0.
    machine.setState(0, 1.0, false);
    EXPECT_EQ(machine.countdown, 0.0);
    EXPECT_EQ(updatesUntilChange(machine, 100), -1);
}

TEST(StateMachine, DelaysCountByTheFramePeriodInDoubles)
{
    struct Case {
        double delay;
        int updates;
    };
    // At 0.04 s a frame: 1.0 s changes in the 25th update and 2.0 s in the 50th, as the
    // repeated subtraction in doubles gives them.
    for (Case c : {Case{1.0, 25}, Case{2.0, 50}, Case{0.04, 1}, Case{0.05, 2}, Case{0.08, 2}, Case{0.5, 13}}) {
        Recorder machine;
        machine.setState(3, c.delay, false);
        EXPECT_EQ(machine.state, 0);
        EXPECT_EQ(machine.pendingState, 3);
        EXPECT_EQ(updatesUntilChange(machine), c.updates) << "delay " << c.delay;
        EXPECT_EQ(machine.state, 3);
        EXPECT_LE(machine.countdown, 0.0);
    }
}

TEST(StateMachine, ZeroOrNegativeDelayChangesAtOnce)
{
    for (double delay : {0.0, -1.0}) {
        Recorder machine;
        machine.setState(2, delay, false);
        EXPECT_EQ(machine.state, 2);
        EXPECT_EQ(machine.entered, std::vector<int>{2});
        machine.update();
        EXPECT_EQ(machine.entered, std::vector<int>{2});
    }
}

TEST(StateMachine, RepeatingThePendingStateDoesNotPostponeIt)
{
    Recorder machine;
    machine.setState(1, 0.2, false);
    int k = 0;
    // 0.2 s is five frames. If each repeat restarted the countdown, the loop would run to its cap
    // of 100.
    while (machine.entered.empty() && k < 100) {
        machine.setState(1, 0.2, false);
        machine.update();
        ++k;
    }
    EXPECT_EQ(k, 5);
    // Once entered, the same state without force is ignored; with force it runs again.
    machine.setState(1, 0.0, false);
    EXPECT_EQ(machine.entered, std::vector<int>{1});
    machine.setState(1, 0.0, true);
    EXPECT_EQ(machine.entered, (std::vector<int>{1, 1}));
    machine.setState(1, 0.08, true);
    EXPECT_EQ(updatesUntilChange(machine), 2);
    EXPECT_EQ(machine.entered, (std::vector<int>{1, 1, 1}));
}

TEST(StateMachine, ALaterRequestReplacesThePendingChange)
{
    Recorder machine;
    machine.setState(1, 0.4, false);
    machine.update();
    // The new delay starts afresh at 0.08, two frames, and does not add to what is left of the
    // 0.4. State 1 is never entered.
    machine.setState(2, 0.08, false);
    EXPECT_EQ(updatesUntilChange(machine), 2);
    EXPECT_EQ(machine.entered, std::vector<int>{2});
    EXPECT_EQ(updatesUntilChange(machine, 50), -1);
}

TEST(StateMachine, TheHookMayScheduleOrEnterTheNextState)
{
    Recorder machine;
    machine.chain = [](Recorder& m) {
        if (m.state == 1) {
            m.setState(2, 0.0, false);  // runs inside this hook
        } else if (m.state == 2) {
            m.setState(3, 0.04, false);
        }
    };
    machine.setState(1, 0.0, false);
    EXPECT_EQ(machine.entered, (std::vector<int>{1, 2}));
    EXPECT_EQ(machine.state, 2);
    // The request for state 3 was made two setState() calls deep and must survive the return of
    // both.
    EXPECT_EQ(updatesUntilChange(machine), 1);
    EXPECT_EQ(machine.entered, (std::vector<int>{1, 2, 3}));
}

namespace {

class StateMachineWithEngine : public EngineFixture {
protected:
    std::string configText() const override { return "[Vyn]\nframeRate=0.02\n"; }
};

}  // namespace

TEST_F(StateMachineWithEngine, CountsByTheEnginesFramePeriod)
{
    ASSERT_EQ(engine().timer.period, 0.02);
    Recorder machine;
    machine.setState(1, 1.0, false);
    EXPECT_EQ(updatesUntilChange(machine), 50);
}
