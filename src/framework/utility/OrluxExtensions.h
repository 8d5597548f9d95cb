#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace ringlets {

class Animator;
class ParticleSystem;

/// The framework's toolbox.
namespace OrluxExtensions {

// A wait is a plain value that allocates nothing, so sharing one needs no table.
inline Seconds GetWait(float time) {
    return Seconds(time);
}
inline RealSeconds GetWaitRealTime(float time) {
    return RealSeconds(time);
}

void Reset(SceneObject& transform);
inline void ResetLocalTransforms(SceneObject& transform) {
    Reset(transform);
}
void SetX(SceneObject& transform, float x);
void SetY(SceneObject& transform, float y);
void SetZ(SceneObject& transform, float z);
void SetLocalX(SceneObject& transform, float x);
void SetLocalY(SceneObject& transform, float y);
void SetLocalZ(SceneObject& transform, float z);
void LookAwayFrom(SceneObject& me, Vec3 position);
/// Hands a kept object back to the active scene, so that it goes with that scene.
void RemoveFromDontDestroyOnLoad(SceneObject& go);

Vec3 RandomPointInBounds(const Bounds& bounds);
inline Vec2 ToV2(Vec3 input) {
    return {input.x, input.z};
}
inline IVec2 ToV2Int(Vec3 input) {
    return {ToInt(input.x), ToInt(input.z)};
}
/// Points on a horizontal circle, from +x towards +z.
std::vector<Vec3> GetPositionsOnRadius(Vec3 pos, int elements, float radius);
std::vector<Vec3> GetPositionsOnRadius(IVec2 pos, int elements, float radius);
std::vector<Vec3> GetPositionsOnRadius(const SceneObject& transform, int elements, float radius);
inline float EaseInSine(float x) {
    return 1 - std::cos(x * kPi / 2);
}
inline float EaseOutSine(float x) {
    return std::sin(x * kPi / 2);
}
/// From the range A..B to C..D, without clamping.
constexpr float Remap(float x, float A, float B, float C, float D) {
    return (x - A) / (B - A) * (D - C) + C;
}

void ChangeStartColor(ParticleSystem& pSystem, Color newColor);
void ChangeStartColorWithAlpha(ParticleSystem& pSystem, Color newColor, float alpha);
void ResetAllTriggers(Animator& animator);

/// Each element once, in the order of first occurrence. For short lists.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& element : list) {
        if (std::ranges::find(distinct, element) == distinct.end()) distinct.push_back(element);
    }
    return distinct;
}

template <class T, class Predicate>
std::vector<T> Filter(std::vector<T> lista, Predicate p) {
    std::erase_if(lista, std::not_fn(p));
    return lista;
}

template <class T>
Ref<T> GetSafeComponent(const SceneObject& obj) {
    return obj.GetComponent<T>();
}

/// Maps the fraction of the time to the fraction of the way; an empty one is linear.
using Pace = std::function<float(float)>;
/// Both end quietly when the moved object, or the target, is destroyed.
Routine MoveThisObjectToAnother(Ref<SceneObject> objToMove, Ref<SceneObject> objTarget, float duration,
                                Pace curve = {});
Routine MoveObjectToPosition(Ref<SceneObject> objToMove, Vec3 targetPos, float duration, Pace curve);

/// Waits until a task has ended, however it ends.
template <class T>
Until WaitTask(Task<T> task) {
    if (!task.IsRunning() && !task.IsDone()) throw Error{"Missing argument: task"};
    return Until([task] { return !task.IsRunning(); });
}

/// Calls `continuation` whatever the task's outcome.
Routine ToCoroutine(Task<> task, std::function<void()> continuation = {});

/// Ends with the task's error, if it had one, in place of calling `continuation`.
template <class T>
Routine ToCoroutine(Task<T> task, std::type_identity_t<std::function<void(T)>> continuation) {
    co_await WaitTask(task);
    if (continuation) continuation(task.Result());
}

/// Runs a routine on `mb`. The task never completes when the routine is cut short.
Task<> ToTask(Routine routine, Ref<Component> mb);

/// A reading of a wall clock, with no time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
std::int64_t DateTimeToUnixSeconds(DateTime date);
/// In the device's local time.
DateTime UnixSecondsToDateTime(std::int64_t unixTimeStamp);

}  // namespace OrluxExtensions
}  // namespace ringlets
