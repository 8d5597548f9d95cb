/*
 * Runs a single countdown that starts afresh with each event it listens to.
 */
#include "game/character/mood/TimingController.h"

#include "game/common/EventGame.h"

namespace ringlets {

namespace {

// Seconds since the last touch.
constexpr float NO_INTERACTION_TIME = 20;
constexpr float TIME_TO_SLEEP = 120;

}  // namespace

void TimingController::Register() {
    Listen(EventGame::evInteraction, EventGame::evStart);
}

void TimingController::ResetTimer() {
    Stop(RefCor);
    RefCor = Start(CountIdleTime());
}

Routine TimingController::CountIdleTime() {
    co_await Seconds(NO_INTERACTION_TIME);
    Post(EventGame::evNoInteraction);
    // The first wait counts towards the second: 120 - 20 leaves 100 seconds, so evSleep comes 120
    // seconds after the last reset.
    co_await Seconds(TIME_TO_SLEEP - NO_INTERACTION_TIME);
    Post(EventGame::evSleep);
}

}  // namespace ringlets
