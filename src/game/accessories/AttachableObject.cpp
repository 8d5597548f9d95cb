/*
 * Decides what an accessory hangs from and keeps it there until it is let go. TryAttach tests the
 * body first, then the upper strands, then the lower ones. On a strand, FollowStrand moves the
 * object each frame; on the body, the holder's bone follower carries it. DestroyMe undoes either
 * tie and lets the object fall. InitialSettings clears the old tie and has to run before a new
 * attach from a saved position, as DirectCalculation does.
 */
#include "game/accessories/AttachableObject.h"

#include "engine/animation/BoneFollower.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scenes/SceneManager.h"
#include "game/accessories/AttachableOrderHandler.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

/// How far the point that it rides on may move in one frame, in world units.
constexpr float DISCONNECT_VALUE = 2;
// FollowStrand moves this value into PrevPosition and measures from there to the strand. For a
// strand near (0, 0) that is about 224 units, far above DISCONNECT_VALUE.
constexpr Vec3 kFarAway{-100, -200, 0};
constexpr Vec2 vectorRef{1, 0};
constexpr int kMinPush = 15, kMaxPush = 18;

bool IsInMakeover() {
    return SceneManager::GetCurrentSceneName() == Constants::GAME_SCENE_NAME;
}

bool IsOrigin(Vec2 position) {
    return glm::length(position) < 1e-5f;
}

}  // namespace

void AttachableObject::Describe(Fields& fields) {
    DraggableObject::Describe(fields);
    fields("ForceUnderMustache", ForceUnderMustache);
    fields("ForceOverMustache", ForceOverMustache);
    fields("ForceUnderMuso", ForceUnderMuso);
    fields("IsHat", IsHat);
}

void AttachableObject::OnCreate() {
    DraggableObject::OnCreate();
    follower = Owner().GetComponentInParent<BoneFollower>();
    follower->followsScale = true;
    holder = follower->Owner();
    // The follower has to be found first, because Init gives it the skeleton.
    Init();
}

void AttachableObject::Register() {
    DraggableObject::Register();
    Listen(EventGame::evRemoveAttachables);
}

void AttachableObject::Unregister() {
    DraggableObject::Unregister();
    currentHair = nullptr;
    currentLineRenderer = nullptr;
}

void AttachableObject::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                               const Param& param) {
    DraggableObject::OnEvent(event, tag, sender, param);
    // The next frame takes this for a jump, and lets go.
    if (event == EventGame::evRemoveAttachables && param.As<HairObject>() == currentHair)
        NextPosition = kFarAway;
}

void AttachableObject::OnUpdate() {
    DraggableObject::OnUpdate();
    if (IsConnected && currentLineRenderer) FollowStrand();
}

void AttachableObject::InitialSettings() {
    // Does nothing once the colliders are known. Otherwise it looks again, in case they were not
    // there when this object was created.
    Init();
    InitializeData(false);
    // Priority and drawing order stay at the maximum only until AttachableOrderHandler gives the
    // accessory a place in its queue.
    SetPriority(AttachableOrderHandler::maxOrder);
    sRender->sortingOrder = AttachableOrderHandler::maxOrder;
    IsConnected = IsConnectedToBody = false;
    currentHair = nullptr;
    currentLineRenderer = nullptr;
    follower->SetEnabled(false);
    holder->SetParent(nullptr);
}

void AttachableObject::TargetBody(Vec2 position, const std::string& sortingLayer) {
    if (IsFalling()) return;
    if (IsOrigin(position)) position = currentPosition;
    if (IsOrigin(position)) position = Owner().Position2D();
    if (!TryAttach(position)) DestroyMe();
    ApplyForcedLayer(sortingLayer);
}

void AttachableObject::DirectCalculation() {
    InitialSettings();
    // It was hung by the point under a finger, which is not saved: its pivot may be over nothing.
    if (!TryAttach(Owner().Position2D())) {
        // The head is forced although no collider was hit, so the nearest head hook is taken at
        // whatever distance. The bone is null only when no head hook exists, and then the object
        // falls.
        SelectBone(kHead, Owner().Position2D());
        SelectedBone ? AttachToBody(kHead) : DestroyMe();
    }
    ApplyForcedLayer(SortingLayerEnd);
}

bool AttachableObject::TryAttach(Vec2 position) {
    // The body wins over hair at the same point. CheckForBody leaves its choice in SelectedBone
    // and ChosenLayer, where AttachToBody reads it.
    if (const Region region = CheckForBody(position); region != kNoRegion) {
        AttachToBody(region);
        return true;
    }
    if (!head) return false;
    // The roots of the lower strands are hidden by the head.
    const bool isInFront = CalculateTarget(head->GetUpperHair(), position, 0);
    if (!isInFront && !CalculateTarget(head->GetLowerHair(), position, 1)) return false;
    // On a lower strand the accessory goes behind the character, except on an animal, where it
    // stays in front.
    SetSortingLayer(isInFront || IsAnimal ? SortingLayerCappello : SortingLayerCapelliDietro);
    return true;
}

void AttachableObject::ApplyForcedLayer(const std::string& sortingLayer) {
    // An attached hat keeps its front layer whatever layer is asked for. One that has just fallen
    // is no longer attached and takes the given layer.
    SetSortingLayer(IsHat && IsAttached() ? SortingLayerCappello : sortingLayer);
}

bool AttachableObject::CalculateTarget(std::span<const Ref<HairObject>> strands, Vec2 position,
                                       int startingIndex) {
    Ref<HairObject> nearest;
    float nearestDistance = 0;
    for (const auto& strand : strands) {
        float distance = 0;
        if (!strand->IsAlmostNear(position, Distance, distance, startingIndex)) continue;
        // On a tie the strand that comes first in the list stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = strand;
        nearestDistance = distance;
    }
    // Visibility is tested on the winner alone: when the nearest strand is hidden, the search
    // fails and does not go on to the next nearest.
    if (!nearest || !nearest->IsHairVisible()) return false;
    AttachToStrand(nearest);
    return true;
}

void AttachableObject::AttachToStrand(const Ref<HairObject>& strand) {
    currentHair = strand;
    currentLineRenderer = strand->LineRenderer();
    // The last point has no segment after it to take the angle from.
    currentPointIndex = std::min(currentLineRenderer->GetNearestSkeletonIndex(Owner().Position2D()),
                                 currentLineRenderer->GetSkeletonCount() - 2);
    IsConnected = true;
    if (rBody) {
        rBody->velocity = Vec2{0};
        rBody->angularVelocity = 0;
    }
    thisAngle = Owner().Angle();
    // Called only to store the present direction of the segment, so that the first turn is
    // measured from here and not from a former strand.
    GetNewHairDelta(true);
    // Both points start equal, so the next frame sees only the strand's own movement and no jump.
    PrevPosition = NextPosition = currentLineRenderer->GetSkeletonWorldPosition(currentPointIndex);
    // With the point at (3, 5) and the object at (3.5, 5.2) this is (0.5, 0.2), which FollowStrand
    // adds to the point each frame. The offset itself does not turn with the strand.
    HairAttachableDiff = Owner().Position() - NextPosition;

    // The strand's object needs two levels above it in the scene.
    holder->SetParent(strand->Owner().Parent()->Parent());
    if (IsInMakeover()) AttachableOrderHandler::Instance()->SetNewObject(this);
    strand->EvaluateNewAttachable(*this);
}

// Returns the degrees by which the current segment has turned since the last call: 12 when it goes
// from 30 to 42. A step from 179 to -179 gives -358, which as a rotation equals the real turn of
// 2. Each call stores the new angle, so a second one in the same frame would return 0.
float AttachableObject::GetNewHairDelta(bool forceZero) {
    const Vec2 currentAngleVector = currentLineRenderer->GetSkeletonWorldPosition(currentPointIndex + 1) -
                                    currentLineRenderer->GetSkeletonWorldPosition(currentPointIndex);
    const float angle = SignedAngle(vectorRef, currentAngleVector);
    const float previous = std::exchange(angleHairPrevious, angle);
    return forceZero ? 0 : angle - previous;
}

void AttachableObject::FollowStrand() {
    // NextPosition moves on even when the object does not. Outside the makeover scene a jump
    // leaves the object where it is, and the next small step takes it along again.
    PrevPosition =
        std::exchange(NextPosition, currentLineRenderer->GetSkeletonWorldPosition(currentPointIndex));
    if (LockUpdate || Distance2D(PrevPosition, NextPosition) < DISCONNECT_VALUE) {
        Owner().SetPosition(NextPosition + HairAttachableDiff);
        thisAngle += GetNewHairDelta(false);
        Owner().SetAngle(thisAngle);
    } else if (IsInMakeover()) {
        Discard();
        DestroyMe();
    }
}

void AttachableObject::PushAway() {
    if (rBody) {
        // The sideways and upward parts are equal, so the push is at 45 degrees: a strength of 16
        // to the left gives (-16, 16).
        const float side = RandomRange(0, 2) == 0 ? -1 : 1;
        const auto strength = static_cast<float>(RandomRange(kMinPush, kMaxPush));
        rBody->AddImpulse({side * strength, strength});
    }
    DestroyMe();
}

// Deletes nothing itself; it cuts the ties and leaves the rest to Fall. The strand references keep
// their values, but with IsConnected cleared OnUpdate no longer follows them.
void AttachableObject::DestroyMe() {
    follower->SetEnabled(false);
    IsConnected = IsConnectedToBody = false;
    holder->SetParent(nullptr);
    Fall();
}

}  // namespace ringlets
