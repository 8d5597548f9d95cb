/*
 * Connects a scene object to the touch dispatcher, decides whether a finger hit it and moves it
 * with a drag. An accepted TouchBegan stores where the finger and the object started, and
 * DragObject works out each new position from those two points. The hit tests turn screen
 * positions into world points through the main camera.
 */
#include "framework/touch/TouchObject2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/touch/InputManager.h"

namespace ringlets {

void TouchObject2D::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("priority", priority);
    fields("swallowsTouch", swallowsTouch);
    fields("swallowsCanvas", swallowsCanvas);
    fields("ignoreOtherTouches", ignoreOtherTouches);
    fields("mainCam", mainCam);
    fields("_isEnable", _isEnable);
}

void TouchObject2D::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Collected once, so a collider added later is not tested.
    thisColliders = Owner().GetComponents<Collider2D>();
}

void TouchObject2D::Register() {
    if (const auto input = InputManager::InstanceUnlessQuitting())
        input->RegisterObject(this, priority, swallowsTouch);
}

void TouchObject2D::Unregister() {
    if (const auto input = InputManager::Existing()) input->UnRegisterObject(this);
}

bool TouchObject2D::TouchBegan(const MyTouch& t) {
    if (!_isEnable || !isTouchInsideWithRay(t)) return false;
    // The qualified call bypasses an override of ResetPosition in a derived class.
    TouchObject2D::ResetPosition(t);
    initialObjectPosition = Owner().Position();
    return true;
}

void TouchObject2D::TouchCanceled(const MyTouch& t) {
    // Virtual, so a derived class's own ending runs first; the velocity is then cleared, whatever
    // that left in it.
    TouchEnded(t);
    _velocityTouch = 0;
}

void TouchObject2D::ResetPosition(const MyTouch& t) {
    initialTouchPosition = WorldPoint(t);
    delta = Vec3{0};
}

void TouchObject2D::DragObject(const MyTouch& t) {
    // Measured from the start of the drag, not from the last move: with the finger down at x 2 and
    // the object at 5, a finger now at 3.5 puts the object at 6.5.
    delta = WorldPoint(t) - initialTouchPosition;
    Owner().SetPosition(initialObjectPosition + delta);
}

bool TouchObject2D::Covers(Vec2 worldPoint) const {
    return !DisableTouch && std::ranges::any_of(thisColliders, [worldPoint](const auto& collider) {
        return collider && collider->OverlapPoint(worldPoint);
    });
}

bool TouchObject2D::isTouchInsideWithRay(const MyTouch& t) const {
    // The camera check has to come first, because WorldPoint dereferences the camera.
    return HasMainCamera() && isTouchInsideThroughCanvas(t) &&
           !(swallowsCanvas && InputManager::AmITouchingCanvasPanel(t.position));
}

bool TouchObject2D::isTouchInsideThroughCanvas(const MyTouch& t) const {
    return Covers(WorldPoint(t));
}

bool TouchObject2D::isTouchInsideThisCollider(const MyTouch& t, const Collider2D& collider) const {
    return !DisableTouch && collider.OverlapPoint(WorldPoint(t));
}

bool TouchObject2D::isTouch3DInsideCollider(const MyTouch& t, float z) const {
    const EventSystem& ui = TheEventSystem();
    if (swallowsCanvas && (ui.IsPointerOverUi(t.fingerId) || ui.selected)) return false;
    const Vec3 origin = WorldPoint(t);
    const Vec3 direction = mainCamera()->Owner().Rotation() * Vec3{0, 0, 1};
    // A direction without z never reaches the plane and would divide by zero, so the origin itself
    // is tested. Otherwise, going from z -10 to 0 with a direction.z of 0.8 takes 12.5 units along
    // the direction.
    return Covers(direction.z == 0 ? origin : origin + direction * ((z - origin.z) / direction.z));
}

Vec3 TouchObject2D::WorldPoint(const MyTouch& t) const {
    return mainCamera()->ScreenToWorldPoint({t.position, 0});
}

void TouchObject2D::ModifyTouchProperties(int newPriority, bool newSwallow) {
    // Stored even when there is no manager, so that a later Register passes the new values.
    priority = newPriority;
    swallowsTouch = newSwallow;
    if (const auto input = InputManager::Existing())
        input->ModifyObjectProperties(this, priority, swallowsTouch);
}

Ref<Camera> TouchObject2D::mainCamera() const {
    if (!mainCam) mainCam = Camera::Main();
    return mainCam;
}

}  // namespace ringlets
