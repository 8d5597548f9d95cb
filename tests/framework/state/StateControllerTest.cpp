/*
 * Feeds events to a StateController that starts each test in the Dark state, and checks the state
 * reached through taps, timers and competing decisions.
 */
#include "framework/state/StateController.h"

#include "support/GameTest.h"

namespace ringlets {

namespace {

class StateControllerTest : public GameTest {
protected:
    StateControllerTest() {
        lamp->SetCurrentState(LoadAsset<State>("test/Lamp#Dark"));
        Step();
    }

    void Tap() { lamp->NotifyEvent(EventBase::evTap); }
    const std::string& StateName() const { return lamp->CurrentState()->Name(); }

    Ref<StateController> lamp = CreateObject("Lamp")->AddComponent<StateController>();
};

TEST_F(StateControllerTest, FollowsEventsAndAnOlderTimerEndsANewerOne) {
    lamp->NotifyEvent(EventBase::evShowPanel);
    EXPECT_EQ(StateName(), "Dark");
    Tap();
    Wait(1);
    Tap();
    EXPECT_EQ(StateName(), "Dark");
    Tap();
    // The taps at 0 s, 1 s and 1 s light, darken and light the lamp. It is still lit at 1.9 s and
    // dark by 2.1 s, so the timer of the first lighting ends the second, which is only about a
    // second old.
    Wait(0.9);
    EXPECT_EQ(StateName(), "Lit");
    Wait(0.2);
    EXPECT_EQ(StateName(), "Dark");
}

TEST_F(StateControllerTest, TwoDecisionsThatHoldBlockEachOtherButConsumeTheEvent) {
    Tap();
    lamp->SetTimerArmed(false);
    Tap();
    EXPECT_EQ(StateName(), "Lit");
    // The event is cleared even though no transition was taken, so it cannot act later.
    EXPECT_EQ(lamp->CurrentState()->LastEventReceived(), EventBase::evNone);
}

}  // namespace

}  // namespace ringlets
