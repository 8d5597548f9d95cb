#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

enum class RotateMode {
    Fast,           // the shortest way to the angles
    FastBeyond360,  // to the angles as written, so 360 is a whole turn
    WorldAxisAdd,   // by the angles, about the parent's axes
    LocalAxisAdd,   // by the angles, about the object's own axes
};

/// Tweens a number, vector or colour of `target` that `get` reads and `set` writes. Both are given
/// the target: `TweenTo(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, 0.3f)`.
template <class Target, class Get, class Set, class Value>
Tween TweenTo(Target& target, Get get, Set set, Value to, float seconds) {
    return Tween::Custom(&target, seconds, [&target, get, set, to]() -> Tween::Show {
        const Value from = std::invoke(get, target);
        return [&target, set, from, to](float progress) {
            std::invoke(set, target, from * (1 - progress) + to * progress);
        };
    });
}

/// Tweens a data member: `TweenTo(group, &CanvasGroup::alpha, 1.0f, 0.3f)`.
template <class Target, class Class, class Value>
Tween TweenTo(Target& target, Value Class::*member, std::type_identity_t<Value> to, float seconds) {
    const auto set = [member](Target& owner, const Value& value) { owner.*member = value; };
    return TweenTo(target, member, set, to, seconds);
}

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalMoveX(SceneObject& object, float to, float seconds);
Tween TweenLocalMoveY(SceneObject& object, float to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
/// Swings the local position `vibrato` times a second, by `strength` to either side in turn, and ends
/// where it began.
Tween TweenShake(SceneObject& object, Vec3 strength, int vibrato, float seconds);

}  // namespace ringlets
