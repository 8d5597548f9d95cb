#pragma once

#include "game/accessories/AttachableObject.h"

namespace ringlets {

class TouchTransform;

/// An accessory. One finger carries it, two turn and resize it, and a flick throws it away. It and its
/// holder bear the name of their template.
class BroochObject final : public AttachableObject {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    void NotifySwipe(SwipeDirections direction) override;

    void DestroyMe() override;
    void DirectCalculation() override;

    /// Its scale in the dispenser. It can be stretched to three times that.
    float StartScale = 1;

private:
    bool OnBeganChecks(const MyTouch& t) override;
    void LeaveDispenser(const MyTouch& t);
    void Drop(const MyTouch& t);
    void UnlockUpdate();

    /// The point that comes under the finger at the first grab; optional.
    Ref<SceneObject> PositionForTouch;
    Ref<TouchTransform> ChangeTransform;
    Vec2 positionToSend{0};
    bool firstTouch = false;
    bool FirstRelease = false;
    bool startedSwipe = false;
    RoutineHandle unlocking;
};

}  // namespace ringlets
