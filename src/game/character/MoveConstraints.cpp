/*
 * Turns a finger's position into a glance by shifting all the gaze targets the same way from their
 * rest positions. `StartMove` records that rest and sets the lock according to the scene; touches
 * then move the targets, and `Reset` starts a coroutine that glides them back. Only one glide may
 * run at a time, so whatever moves or restarts the targets stops `RefCor` first. One finger is
 * followed at a time, until `TouchEnded` or `Discard` frees the place.
 */
#include "game/character/MoveConstraints.h"

#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr float kHomeDistance = 0.3f;  // units

}  // namespace

void MoveConstraints::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("Radius", Radius);
    fields("Speed", Speed);
    fields("_minDistance", _minDistance);
    fields("Constraints", Constraints);
    fields("EyeConstraint", EyeConstraint);
}

void MoveConstraints::Register() {
    TouchObject2D::Register();
    StartMove();
}

void MoveConstraints::StartMove() {
    // A scene change can take the finger away in mid-glance, which must not become the new rest.
    ForceInitialPos();
    constraintStartPositions.clear();
    for (const auto& target : Constraints) constraintStartPositions.push_back(target->Position());
    EyesStartPos = EyeConstraint->Position();
    // Comes after the rest positions are stored, because locking snaps the targets to them.
    SetLock(SceneManager::GetCurrentSceneName() != Constants::GAME_SCENE_NAME);
}

bool MoveConstraints::TouchBegan(const MyTouch&) {
    // `exchange` returns the old value, so the first finger gets through and sets the flag, and a
    // second one is refused.
    if (std::exchange(ignoreOtherTouches, true)) return false;
    Stop(RefCor);
    return true;
}

void MoveConstraints::TouchMoved(const MyTouch& t) {
    if (Locked) return;
    const Vec2 toFinger = Vec2{WorldPoint(t)} - Owner().Position2D();
    // Both sides are squares: the default 16 means 4 units.
    if (SquaredLength(toFinger) < _minDistance) return Reset();

    // The finger may come back from near the face, where a return was started.
    Stop(RefCor);
    // Only the direction counts, not the distance: a finger 5 or 10 units to the right gives the
    // same glance of (1.5, 0). At a speed of 0.15, a target at rest gets there in about ten moves.
    const Vec3 glance{Normalized(toFinger) * Radius, 0};
    for (std::size_t i = 0; i < Constraints.size(); ++i) {
        Constraints[i]->SetPosition(
            MoveTowards(Constraints[i]->Position(), constraintStartPositions[i] + glance, Speed));
    }
}

void MoveConstraints::TouchEnded(const MyTouch&) {
    if (!Locked) Reset();
    ignoreOtherTouches = false;
}

void MoveConstraints::Discard() {
    Reset();
    ignoreOtherTouches = false;
}

void MoveConstraints::SetLock(bool val) {
    Locked = val;
    Discard();
    if (!Locked) return;
    // `Discard` has just started a glide. It is stopped here so that a locked character snaps to
    // its rest at once.
    Stop(RefCor);
    ForceInitialPos();
}

void MoveConstraints::Reset() {
    Stop(RefCor);
    RefCor = Start(ReturnToStart());
}

// Every target takes the same step, measured on `EyeConstraint` alone, and the last jump removes
// what distance is left. `Speed` must stay below twice `kHomeDistance`, or a step could leap
// across the rest and back without end. The default 0.15 is well below 0.6.
Routine MoveConstraints::ReturnToStart() {
    while (Distance2D(EyeConstraint->Position(), EyesStartPos) > kHomeDistance) {
        const Vec3 step = Normalized(EyesStartPos - EyeConstraint->Position()) * Speed;
        for (const auto& target : Constraints) target->SetPosition(target->Position() + step);
        co_await NextFrame{};
    }
    ForceInitialPos();
}

void MoveConstraints::ForceInitialPos() {
    for (std::size_t i = 0; i < constraintStartPositions.size(); ++i)
        Constraints[i]->SetPosition(constraintStartPositions[i]);
}

}  // namespace ringlets
