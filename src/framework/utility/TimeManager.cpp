#include "framework/utility/TimeManager.h"

namespace ringlets {

namespace {

constexpr float kNormalFixedStep = 0.02f;  // seconds

}  // namespace

void TimeManager::TimeLapse(float durationSlow, float scaleFactor, float durationReset) {
    TheClock().timeScale *= scaleFactor;
    Start(HoldThenReturn(durationSlow, durationReset));
}

Routine TimeManager::HoldThenReturn(float durationSlow, float durationReset) {
    if (durationSlow > 0) co_await RealSeconds(durationSlow);
    Clock& clock = TheClock();
    while (clock.timeScale < 1) {
        clock.timeScale =
            durationReset > 0 ? Clamp01(clock.timeScale + clock.RealDeltaTime() / durationReset) : 1;
        clock.fixedDeltaTime = clock.timeScale * kNormalFixedStep;
        co_await NextFrame{};
    }
}

void TimeManager::PauseGame() {
    if (!IsPaused()) _timeScaleForResume = std::exchange(TheClock().timeScale, 0);
}

float TimeManager::StopStopwatch() {
    const auto start = std::exchange(_stopwatch, std::nullopt);
    return start ? std::chrono::duration<float, std::milli>{std::chrono::steady_clock::now() - *start}.count()
                 : -1;
}

}  // namespace ringlets
