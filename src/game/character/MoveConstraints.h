#pragma once

#include <vector>

#include "framework/touch/TouchObject2D.h"

namespace ringlets {

/// Makes the character look after a finger, wherever it is, by moving the objects that steer its gaze.
class MoveConstraints final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void Register() override;

    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    /// Lets go of the finger and looks ahead again.
    void Discard();

    /// While locked the character looks straight ahead.
    void SetLock(bool val);
    /// Takes the targets' places as their rest, and locks outside the makeover.
    void StartMove();
    /// Starts the glide back to rest.
    void Reset();
    void ForceInitialPos();

private:
    Routine ReturnToStart();

    float Radius = 1.5f;      // units that a target strays at most
    float Speed = 0.15f;      // units a frame
    float _minDistance = 16;  // squared; a nearer finger is not followed
    std::vector<Ref<SceneObject>> Constraints;
    /// Its distance from rest ends the return, so it must move with the `Constraints`.
    Ref<SceneObject> EyeConstraint;

    std::vector<Vec3> constraintStartPositions;
    Vec3 EyesStartPos{0};
    RoutineHandle RefCor;
    bool Locked = false;
};

}  // namespace ringlets
