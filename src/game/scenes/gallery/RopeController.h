#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "framework/touch/TouchObject2D.h"
#include "game/scenes/gallery/RopeScroller.h"
#include "game/scenes/gallery/SingleGalleryElement.h"

namespace ringlets {

/// A knot of a rope: dragging it pulls the rope along, and a tap opens the photo that hangs from it.
class RopeController final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    void TouchCanceled(const MyTouch&) override { rBody->SetType(BodyType::Dynamic); }
    void ResetPosition(const MyTouch& t) override;

private:
    Ref<RopeScroller> Parent;
    Ref<SingleGalleryElement> Photo;
    Ref<Rigidbody2D> rBody;
    Vec2 currentPosition{0};
    Vec2 prevTouch{0};
    Vec2 lastMove{0};
    bool isMovingTouch = false;
};

}  // namespace ringlets
