#pragma once

#include <cstdint>

#include "engine/core/AppState.h"

namespace ringlets {

/// The engine's time, in seconds. It moves only when a frame begins, so a script replays exactly.
class Clock {
public:
    /// Scaled time since the start. A double, so that a day of play does not coarsen it.
    double Time() const { return time; }
    /// The frame's scaled duration; inside a physics step, the fixed step.
    float DeltaTime() const { return isInFixedStep ? fixedDeltaTime : deltaTime; }
    double RealTime() const { return realTime; }
    float RealDeltaTime() const { return realDeltaTime; }
    std::int64_t FrameCount() const { return frameCount; }

    /// Seconds since 1970 in UTC: the wall clock at the start, moved on by real time.
    double UnixTime() const { return unixTimeAtStart + realTime; }
    void SetUnixTime(double seconds) { unixTimeAtStart = seconds - realTime; }

    float timeScale = 1;
    float fixedDeltaTime = 0.02f;

private:
    friend class Application;

    static double WallClock();
    void BeginFrame(float realSeconds);
    /// Enters the next fixed step that this frame owes; false when none is left.
    bool NextFixedStep();

    double time = 0;
    double realTime = 0;
    double unixTimeAtStart = WallClock();
    double owedFixedTime = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
    std::int64_t frameCount = 0;
    bool isInFixedStep = false;
};

inline Clock& TheClock() {
    return AppState<Clock>();
}
inline double Now() {
    return TheClock().Time();
}
inline float DeltaTime() {
    return TheClock().DeltaTime();
}

}  // namespace ringlets
