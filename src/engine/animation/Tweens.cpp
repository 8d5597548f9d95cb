/*
 * Makes tweens of an object's local position, scale and rotation. Turning and shaking read their
 * start value in the begin function, so it is the one found when the change starts. Their lambdas
 * hold the object by reference and rely on the tween node checking its target before each show.
 */
#include "engine/animation/Tweens.h"

namespace ringlets {

namespace {

Tween TweenLocalAxis(SceneObject& object, int axis, float to, float seconds) {
    const auto get = [axis](const SceneObject& moved) { return moved.LocalPosition()[axis]; };
    const auto set = [axis](SceneObject& moved, float value) {
        // Read afresh each time, so that tweens of the other axes can run alongside.
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return TweenTo(object, get, set, to, seconds);
}

Quat TurnedTowards(Quat start, Vec3 degrees, RotateMode mode, float progress) {
    // Multiplying on the left turns about the outer axes, on the right about the object's own.
    if (mode == RotateMode::WorldAxisAdd) return FromEuler(degrees * progress) * start;
    if (mode == RotateMode::LocalAxisAdd) return start * FromEuler(degrees * progress);
    const Vec3 from = ToEuler(start);
    // From 350 to 10 degrees the shortest turn is 20, where the plain difference is -340.
    const Vec3 shortest{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y),
                        DeltaAngle(from.z, degrees.z)};
    return FromEuler(from + (mode == RotateMode::Fast ? shortest : degrees - from) * progress);
}

}  // namespace

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds) {
    return TweenTo(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(SceneObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 0, to, seconds);
}
Tween TweenLocalMoveY(SceneObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 1, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return TweenTo(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween TweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Tween::Custom(object, seconds, [&object, degrees, mode]() -> Tween::Show {
        return [&object, degrees, mode, start = object.LocalRotation()](float progress) {
            object.SetLocalRotation(TurnedTowards(start, degrees, mode, progress));
        };
    });
}

Tween TweenShake(SceneObject& object, Vec3 strength, int vibrato, float seconds) {
    // A swing is half a sine wave, to one side: a vibrato of 10 over 0.5 seconds gives 5. The
    // whole number brings the object back to rest at the end.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
    const auto begin = [&object, strength, swings]() -> Tween::Show {
        return [&object, strength, swings, rest = object.LocalPosition()](float progress) {
            // Set to 0 at the end, since the sine of a rounded multiple of pi is slightly off.
            const float side = progress < 1 ? std::sin(progress * swings * kPi) : 0;
            object.SetLocalPosition(rest + strength * side);
        };
    };
    return Tween::Custom(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace ringlets
