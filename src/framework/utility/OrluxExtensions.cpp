#include "framework/utility/OrluxExtensions.h"

#include <ctime>
#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"

namespace ringlets::OrluxExtensions {

namespace {

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// `target` answers none once there is nowhere left to go.
Routine Move(Ref<SceneObject> object, std::function<std::optional<Vec3>()> target, float duration,
             Pace curve) {
    if (!object) co_return;
    const Vec3 start = object->Position();
    const double startTime = Now();
    while (object && target()) {
        if (duration <= 0 || Now() > startTime + duration) {
            object->SetPosition(*target());
            co_await NextFrame{};
            break;
        }
        const auto progress = static_cast<float>((Now() - startTime) / duration);
        object->SetPosition(glm::mix(start, *target(), curve ? curve(progress) : Clamp01(progress)));
        co_await NextFrame{};
    }
}

Routine RunAndMark(Routine routine, std::shared_ptr<bool> isDone) {
    co_await routine;
    *isDone = true;
}

}  // namespace

void Reset(SceneObject& transform) {
    transform.SetLocalPosition(Vec3{0});
    transform.SetLocalRotation(kNoRotation);
    transform.SetLocalScale(Vec3{1});
}

void SetX(SceneObject& transform, float x) {
    transform.SetPosition(With(transform.Position(), 0, x));
}

void SetY(SceneObject& transform, float y) {
    transform.SetPosition(With(transform.Position(), 1, y));
}

void SetZ(SceneObject& transform, float z) {
    transform.SetPosition(With(transform.Position(), 2, z));
}

void SetLocalX(SceneObject& transform, float x) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 0, x));
}

void SetLocalY(SceneObject& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 1, y));
}

void SetLocalZ(SceneObject& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 2, z));
}

void LookAwayFrom(SceneObject& me, Vec3 position) {
    const Vec3 forward = Normalized(me.Position() - position);
    if (forward != Vec3{0}) me.SetRotation(glm::quatLookAtLH(forward, Vec3{0, 1, 0}));
}

void RemoveFromDontDestroyOnLoad(SceneObject& go) {
    go.SetParent(CreateObject("New Object"));
}

Vec3 RandomPointInBounds(const Bounds& bounds) {
    Vec3 point{0};
    for (int axis = 0; axis < 3; ++axis) point[axis] = TheRandom().Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

std::vector<Vec3> GetPositionsOnRadius(Vec3 pos, int elements, float radius) {
    if (elements < 0) throw Error{"The number of points on a circle cannot be negative"};
    std::vector<Vec3> points;
    for (int i = 0; i < elements; ++i) {
        const float angle = static_cast<float>(i) * kPi * 2 / static_cast<float>(elements);
        points.push_back(pos + Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
    }
    return points;
}

std::vector<Vec3> GetPositionsOnRadius(IVec2 pos, int elements, float radius) {
    return GetPositionsOnRadius(Vec3{pos.x, 0, pos.y}, elements, radius);
}

std::vector<Vec3> GetPositionsOnRadius(const SceneObject& transform, int elements, float radius) {
    return GetPositionsOnRadius(transform.Position(), elements, radius);
}

void ChangeStartColor(ParticleSystem& pSystem, Color newColor) {
    pSystem.startColor = newColor;
}

void ChangeStartColorWithAlpha(ParticleSystem& pSystem, Color newColor, float alpha) {
    pSystem.startColor = newColor.WithAlpha(alpha);
}

void ResetAllTriggers(Animator& animator) {
    animator.ResetAllTriggers();
}

Routine MoveThisObjectToAnother(Ref<SceneObject> objToMove, Ref<SceneObject> objTarget, float duration,
                                Pace curve) {
    const auto target = [objTarget] {
        return objTarget ? std::optional{objTarget->Position()} : std::nullopt;
    };
    return Move(std::move(objToMove), target, duration, std::move(curve));
}

Routine MoveObjectToPosition(Ref<SceneObject> objToMove, Vec3 targetPos, float duration, Pace curve) {
    return Move(
        std::move(objToMove), [targetPos] { return targetPos; }, duration, std::move(curve));
}

Routine ToCoroutine(Task<> task, std::function<void()> continuation) {
    co_await WaitTask(task);
    if (continuation) continuation();
}

Task<> ToTask(Routine routine, Ref<Component> mb) {
    const auto isDone = std::make_shared<bool>(false);
    mb->Start(RunAndMark(std::move(routine), isDone));
    co_await Until([isDone] { return *isDone; });
}

std::int64_t DateTimeToUnixSeconds(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

DateTime UnixSecondsToDateTime(std::int64_t unixTimeStamp) {
    const auto time = static_cast<std::time_t>(unixTimeStamp);
    std::tm local{};
    localtime_r(&time, &local);
    return DateTime{std::chrono::seconds{unixTimeStamp + local.tm_gmtoff}};
}

}  // namespace ringlets::OrluxExtensions
