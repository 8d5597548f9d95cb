#pragma once

#include <functional>

#include "engine/animation/Tweens.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace ringlets {

/// An authored change of a rectangle's place, turn, scale and size, played on real time.
class UIAnimation final : public Asset {
public:
    template <class Value>
    struct Channel {
        void Describe(Fields& fields) {
            fields("enabled", enabled);
            fields("from", from);
            fields("to", to);
            fields("useCustomCurve", useCustomCurve);
            fields("customCurve", customCurve);
            fields("ease", ease);
            fields("startDelay", startDelay);
            fields("duration", duration);
        }

        bool enabled = false;
        Value from{0}, to{0};
        bool useCustomCurve = false;
        Curve customCurve;
        Ease ease = Ease::Linear;
        float startDelay = 0, duration = 0;  // seconds
    };

    using MoveAnimationData = Channel<Vec3>;
    using ScaleAnimationData = Channel<Vec3>;
    using SizeAnimationData = Channel<Vec2>;
    struct RotateAnimationData : Channel<Vec3> {
        void Describe(Fields& fields) {
            Channel::Describe(fields);
            fields("rotateMode", rotateMode);
        }

        RotateMode rotateMode = RotateMode::Fast;
    };

    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    void Play(RectTransform& target) const;
    void PlayBackwards(RectTransform& target) const;
    void PlayImmediate(RectTransform& target) const;
    void PlayBackwardsImmediate(RectTransform& target) const;
    // Routines that last as long as the animation. Either callback may be empty.
    Routine Play(Ref<RectTransform> target, Callback onStart, Callback onComplete) const;
    Routine PlayBackwards(Ref<RectTransform> target, Callback onStart, Callback onComplete) const;

    /// The longest delay plus the longest duration of the enabled channels.
    float TotalDuration() const;

    Signal<> OnStart, OnComplete;
    /// Goes to the `to` values and back within the duration.
    bool usePunchAnimation = false;
    MoveAnimationData move;
    RotateAnimationData rotate;
    ScaleAnimationData scale;
    SizeAnimationData size;

private:
    Routine Run(Ref<RectTransform> target, bool isBackwards, Callback onStart, Callback onComplete) const;
};

}  // namespace ringlets
