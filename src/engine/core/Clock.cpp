/*
 * Moves the game's time on by a frame and deals out the fixed steps it owes. BeginFrame adds the
 * scaled frame time to a debt, and each successful NextFixedStep pays off one step.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace ringlets {

namespace {

constexpr float kLongestFrame = 1.0f / 3;      // seconds: a stall must not skip timed steps
constexpr float kShortestFixedStep = 0.0001f;  // seconds: below this physics stands still

}  // namespace

double Clock::WallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::BeginFrame(float realSeconds) {
    ++frameCount;
    realDeltaTime = realSeconds;
    realTime += realSeconds;
    // At a scale of 1, a frame of 2 seconds moves scaled time by only a third of a second. A
    // negative scale counts as 0.
    deltaTime = std::min(realSeconds, kLongestFrame) * std::max(timeScale, 0.0f);
    time += deltaTime;
    owedFixedTime = fixedDeltaTime >= kShortestFixedStep ? owedFixedTime + deltaTime : 0;
}

// With 0.05 s owed and steps of 0.02 s, two calls succeed and the third fails, leaving 0.01 s for
// later. The failing call also returns DeltaTime to the frame's own duration.
bool Clock::NextFixedStep() {
    isInFixedStep = fixedDeltaTime >= kShortestFixedStep && owedFixedTime >= fixedDeltaTime;
    if (isInFixedStep) owedFixedTime -= fixedDeltaTime;
    return isInFixedStep;
}

}  // namespace ringlets
