/*
 * Carries an item from the moment it is taken to its end. TouchBegan and TouchEnded change the
 * sorting layer and play the sounds around the subclass's own actions. DestroyMe only starts a
 * fall by raising gravityScale, and OnUpdate destroys the item once it has sunk below MIN_Y. The
 * appearing routines are kept in handles so that StopAppearing can end them.
 */
#include "game/accessories/DraggableObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float MIN_Y = -20;
constexpr float kAppearTime = 0.3f;  // seconds

}  // namespace

void DraggableObject::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("SortingLayerBegan", SortingLayerBegan);
    fields("SortingLayerEnd", SortingLayerEnd);
    fields("SortingLayerDeath", SortingLayerDeath);
    fields("AudioTake", AudioTake);
    fields("AudioRelease", AudioRelease);
}

void DraggableObject::OnCreate() {
    HairTool::OnCreate();
    // Not on the first frame: a bubble attaches before it has had one.
    _collider = GetComponent<Collider2D>();
    sRender = Owner().GetComponentInChildren<SpriteRenderer>();
    rBody = GetComponent<Rigidbody2D>();
}

void DraggableObject::OnUpdate() {
    if (Owner().Position().y >= MIN_Y) return;
    OtherDestroy();
    // The holder is destroyed with the item, or it would stay behind in the scene.
    const auto holder = Owner().Parent();
    Destroy(holder ? holder : Ref<SceneObject>{Owner()});
}

bool DraggableObject::TouchBegan(const MyTouch& t) {
    // A refusal by BeganActions leaves the layer and the sound untouched.
    if (!isTouchInsideWithRay(t) || !BeganActions(t)) return false;
    SetSortingLayer(SortingLayerBegan);
    AudioTake->PlaySound();
    return true;
}

void DraggableObject::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    SetSortingLayerEnd();
    AudioRelease->PlaySound();
}

void DraggableObject::TouchCanceled(const MyTouch& t) {
    HairTool::TouchCanceled(t);
    // A cancelled touch throws the item away instead of dropping it where it is.
    DestroyMe();
}

void DraggableObject::DestroyMe() {
    SetSortingLayer(SortingLayerDeath);
    Fall();
}

void DraggableObject::Fall() {
    if (rBody) rBody->gravityScale = FALLING_GRAVITY;
    if (_collider) _collider->SetEnabled(false);
}

bool DraggableObject::IsFalling() const {
    // The gravity scale itself is the flag, so anything that sets it to 10 or more makes the item
    // count as falling.
    return rBody && rBody->gravityScale >= FALLING_GRAVITY;
}

void DraggableObject::SetSortingLayer(std::string_view layer) {
    if (!layer.empty()) sRender->SetSortingLayerName(layer);
}

void DraggableObject::AppearWithScale(float finalScale) {
    RefScaleAppear = Start(ScaleToValue(0, Vec3{0}, Vec3{finalScale}, kAppearTime));
}

void DraggableObject::MoveUp(Vec3 startPos, Vec3 finalPos, const Ref<SceneObject>& transform) {
    RefMoveUp = Start(MoveToPosition(startPos, finalPos, kAppearTime, transform));
}

void DraggableObject::StopAppearing() {
    // Both must end before a finger takes over, or they would go on writing scale and position.
    Stop(RefScaleAppear);
    Stop(RefMoveUp);
}

}  // namespace ringlets
