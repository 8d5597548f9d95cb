#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ringlets {

/// Something that happens at one moment of an animation.
template <class T>
struct Cue {
    float time;
    T value;
};

/// The value of the last cue at or before `time`; null before the first.
template <class T>
const T* LatestCue(const std::vector<Cue<T>>& cues, float time) {
    const auto found =
        std::find_if(cues.rbegin(), cues.rend(), [time](const auto& cue) { return cue.time <= time; });
    return found == cues.rend() ? nullptr : &found->value;
}

/// The place reached in an animation that plays once and holds its end, or goes round.
class Playhead {
public:
    /// What one step went over: the moments after `from`, up to and including `to`.
    struct Stretch {
        float from, to;
        bool reachesEnd;

        bool Contains(float moment) const { return moment > from && moment <= to; }
    };

    Playhead() = default;
    Playhead(float duration, bool loops) : duration{duration}, loops{loops && duration > 0} {}

    float Time() const { return std::max(time, 0.0f); }
    /// Whether the end has been reached at least once.
    bool HasEnded() const { return hasEnded; }

    /// Moves on, and shows `visit` each stretch that was passed: more than one when a loop wraps.
    template <class Visit>
    void Advance(float seconds, Visit&& visit) {
        while (loops || !hasEnded) {
            const float wanted = Time() + seconds;
            const Stretch stretch{time, std::min(wanted, duration), wanted >= duration};
            time = stretch.reachesEnd && loops ? kBeforeStart : stretch.to;
            hasEnded |= stretch.reachesEnd;
            seconds = wanted - stretch.to;
            visit(stretch);
            if (!stretch.reachesEnd) return;
        }
    }

    void Advance(float seconds) {
        Advance(seconds, [](const Stretch&) {});
    }

private:
    /// Lets the first stretch include the moment 0.
    static constexpr float kBeforeStart = -1;

    float duration = 0;
    bool loops = false;
    float time = kBeforeStart;
    bool hasEnded = false;
};

}  // namespace ringlets
