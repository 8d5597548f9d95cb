#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

class Camera;
class Collider2D;

/// The base of everything in a scene that can be touched: it takes a finger that comes down on one of
/// its object's colliders, and can be dragged by it.
class TouchObject2D : public OrluxBehaviour, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;

    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override {}
    void TouchEnded(const MyTouch& t) override { _velocityTouch = 0; }
    /// A cancelled finger ends like a lifted one.
    void TouchCanceled(const MyTouch& t) override;
    /// Makes the touch's point the origin of the drag.
    virtual void ResetPosition(const MyTouch& t);
    virtual void DragObject(const MyTouch& t);

    /// The usual hit test: on one of the colliders, and not under an interface panel.
    bool isTouchInsideWithRay(const MyTouch& t) const;
    bool isTouchInsideThroughCanvas(const MyTouch& t) const;
    bool isTouchInsideThisCollider(const MyTouch& t, const Collider2D& collider) const;
    /// For a perspective view: tests the point where the touch's ray meets the plane at depth `z`.
    bool isTouch3DInsideCollider(const MyTouch& t, float z) const;
    /// Where a touch lies in the world. Its z is the camera's.
    Vec3 WorldPoint(const MyTouch& t) const;

    int Priority() const override { return priority; }
    int GetPriority() const { return priority; }
    bool IsSwallowTouch() const { return swallowsTouch; }
    void SetPriority(int p) { ModifyTouchProperties(p, swallowsTouch); }
    void SetSwallowsTouch(bool s) { ModifyTouchProperties(priority, s); }
    void ModifyTouchProperties(int newPriority, bool newSwallow);

    /// While false, every finger is refused; the hit tests still work.
    bool isEnable() const { return _isEnable; }
    void SetIsEnable(bool enable) { _isEnable = enable; }

    Ref<Camera> mainCamera() const;
    bool HasMainCamera() const { return static_cast<bool>(mainCamera()); }

    /// While true, every hit test fails.
    bool DisableTouch = false;

protected:
    int priority = 0;
    bool swallowsTouch = false;
    bool swallowsCanvas = true;
    std::vector<Ref<Collider2D>> thisColliders;
    bool ignoreOtherTouches = false;
    float _velocityTouch = 0;
    Vec3 delta{0};
    Vec3 initialTouchPosition{0};
    Vec3 initialObjectPosition{0};

private:
    bool Covers(Vec2 worldPoint) const;

    mutable Ref<Camera> mainCam;
    bool _isEnable = true;
};

/// The layer that takes every finger while a transition covers the screen.
class TouchGrabber final : public TouchObject2D {
public:
    bool DontUnregisterOnLoad() const override { return true; }
    /// Once hidden it refuses, although the dispatcher asks it for one more frame.
    bool TouchBegan(const MyTouch&) override { return IsLive() && !DisableTouch; }
};

}  // namespace ringlets
