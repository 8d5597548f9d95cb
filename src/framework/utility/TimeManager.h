#pragma once

#include <chrono>
#include <optional>

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// The one place that changes the time scale: slow motion, pause and resume. It also has a stopwatch.
class TimeManager final : public Singleton<TimeManager> {
public:
    /// The value last set here, whatever the clock's scale is now.
    float GlobalTimeScale() const { return _globalTimeScale; }
    void SetGlobalTimeScale(float scale) { TheClock().timeScale = _globalTimeScale = scale; }

    /// Multiplies the scale for `durationSlow`, then raises it to 1 by 1 / `durationReset` a second.
    /// Both are real seconds.
    void TimeLapse(float durationSlow, float scaleFactor, float durationReset);

    void PauseGame();
    void ResumeGame() const { TheClock().timeScale = _timeScaleForResume; }
    static bool IsPaused() { return TheClock().timeScale == 0; }

    void StartStopwatch() { _stopwatch = std::chrono::steady_clock::now(); }
    /// The milliseconds since the start; -1 when no stopwatch runs.
    float StopStopwatch();

private:
    static Routine HoldThenReturn(float durationSlow, float durationReset);

    float _globalTimeScale = 0;
    float _timeScaleForResume = 0;
    std::optional<std::chrono::steady_clock::time_point> _stopwatch;
};

}  // namespace ringlets
