#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"

namespace ringlets {

/// A small authored animation of an object's local position, rotation and scale.
class TweenAnimation final : public Asset {
public:
    /// One for each enabled channel, empty where its duration is 0; none when nothing was played.
    using Sequences = std::vector<Tween>;
    using Action = std::function<void()>;

    struct TweenAnimationData {
        void Describe(Fields& fields);
        float TotalDuration() const { return Enabled ? StartDelay + Duration : 0; }

        bool Enabled = false;
        bool UsePunchAnimation = false;  // there and back within the duration
        Vec3 From{0};
        Vec3 To{0};
        ringlets::Ease Ease = ringlets::Ease::Linear;
        float StartDelay = 0;  // seconds
        float Duration = 0;    // seconds
    };
    /// Played forwards, a move starts from wherever the object is.
    struct MoveAnimationData : TweenAnimationData {};
    struct ScaleAnimationData : TweenAnimationData {};
    struct RotateAnimationData : TweenAnimationData {
        void Describe(Fields& fields);

        ringlets::RotateMode RotateMode = ringlets::RotateMode::Fast;
    };

    void Describe(Fields& fields) override;

    Sequences Play(const Ref<SceneObject>& target, Action onComplete = {}) const;
    Sequences PlayBackwards(const Ref<SceneObject>& target, Action onComplete = {}) const;
    Sequences PlayLoop(const Ref<SceneObject>& target, Action onComplete = {}) const;
    Sequences PlayLoopBackwards(const Ref<SceneObject>& target, Action onComplete = {}) const;

    bool TimescaleIndependent() const { return timescaleIndependent; }
    const MoveAnimationData& Move() const { return move; }
    const RotateAnimationData& Rotate() const { return rotate; }
    const ScaleAnimationData& Scale() const { return scale; }
    float MoveDuration() const { return move.TotalDuration(); }
    float RotateDuration() const { return rotate.TotalDuration(); }
    float ScaleDuration() const { return scale.TotalDuration(); }
    float TotalDuration() const { return std::max({MoveDuration(), RotateDuration(), ScaleDuration()}); }

    int Loops = 1;  // or kLoopForever
    ringlets::LoopType LoopType = ringlets::LoopType::Restart;

private:
    bool timescaleIndependent = false;
    MoveAnimationData move;
    RotateAnimationData rotate;
    ScaleAnimationData scale;
};

}  // namespace ringlets
