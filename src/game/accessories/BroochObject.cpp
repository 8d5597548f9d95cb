/*
 * Turns touches into the carrying, turning and resizing of an accessory. BeganActions admits a
 * finger and, at the first grab, frees the item from its dispenser. MoveActions applies what
 * ChangeTransform works out, and TouchEnded calls Drop when the last finger lifts. LockUpdate
 * stays set from the grab until kSettlingTime after the release. firstTouch and FirstRelease mark
 * moments that come once in its life, startedSwipe one that comes once in each grip.
 */
#include "game/accessories/BroochObject.h"

#include "engine/render/Camera.h"
#include "framework/touch/TouchTransform.h"
#include "game/accessories/AttachableOrderHandler.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr float MIN_SCALE = 0.35f;
constexpr float kMaxGrowth = 3;
constexpr float kTapRadius = 1;        // world units
constexpr float kSideMargin = 0.05f;   // of the screen's width
constexpr float kSettlingTime = 0.2f;  // seconds

/// Whether it may move between two viewport points: within the view, or towards it from the margin.
bool MayMove(Vec2 from, Vec2 to) {
    const auto offCentre = [](Vec2 point) { return std::abs(point.x - 0.5f); };
    // The free zone runs from x 0.05 to 0.95. At 0.97 a step to 0.96 passes, being nearer the
    // centre, and a step to 0.98 does not.
    return to.y > 0 && to.y < 1 && (offCentre(to) < 0.5f - kSideMargin || offCentre(to) < offCentre(from));
}

}  // namespace

void BroochObject::Describe(Fields& fields) {
    AttachableObject::Describe(fields);
    fields("StartScale", StartScale);
    fields("PositionForTouch", PositionForTouch);
}

void BroochObject::OnCreate() {
    AttachableObject::OnCreate();
    holder->SetName(ReplaceAll(holder->Name(), "(Clone)", ""));
    Owner().SetName(holder->Name());
    ChangeTransform = GetComponent<TouchTransform>();
    LockUpdate = true;
}

bool BroochObject::OnBeganChecks(const MyTouch& t) {
    if (!Evaluate()) return false;
    const int fingers = ChangeTransform->getNumPoints();
    // A third finger is refused. The first must land on the item, while the second is not tested
    // here.
    if (fingers > 1 || (fingers == 0 && !isTouchInsideWithRay(t))) return false;
    // A grab within the settling time must cancel the pending unlock, which would otherwise clear
    // LockUpdate while the item is held.
    Stop(unlocking);
    LockUpdate = true;
    holder->SetTag(Constants::FREE_ACCESSORY_TAG);
    return true;
}

bool BroochObject::BeganActions(const MyTouch& t) {
    if (!OnBeganChecks(t)) return false;
    if (!std::exchange(firstTouch, true)) LeaveDispenser(t);
    if (!std::exchange(startedSwipe, true)) BeginSwipe(t);
    InitialSettings();
    positionToSend = Vec2{0};
    if (ChangeTransform->getNumPoints() == 0) ResetPosition(t);
    ChangeTransform->Began(t);
    return true;
}

void BroochObject::LeaveDispenser(const MyTouch& t) {
    StopAppearing();
    Owner().SetLocalScale(Vec3{1});
    // With the owner at (2, 1), the mark at (2, 0.5) and the finger at (3, 2), the owner goes to
    // (3, 2.5).
    if (PositionForTouch)
        Owner().SetPosition2D(Owner().Position2D() + Vec2{WorldPoint(t)} - PositionForTouch->Position2D());
}

void BroochObject::MoveActions(const MyTouch& t) {
    TouchTransform::Step step = ChangeTransform->Moved(t);
    const float scale = Owner().LocalScale().x * step.deltaScl;
    // For a StartScale of 0.5 the range is 0.35 to 1.5: from 1.4, a step of 1.1 would give 1.54,
    // so the scale is kept.
    if (scale < MIN_SCALE || scale > kMaxGrowth * StartScale) step = ChangeTransform->KeepScale();
    ChangeTransform->UpdateRotation();
    ChangeTransform->UpdateScale();
    const Camera& camera = *mainCamera();
    if (MayMove(camera.WorldToViewportPoint(Owner().Position()),
                camera.WorldToViewportPoint(Owner().Position() + step.deltaPos))) {
        ChangeTransform->UpdatePosition();
    }
    Owner().SetPosition({Owner().Position2D(), ZHair});
}

void BroochObject::TouchEnded(const MyTouch& t) {
    // The midpoint is read before Ended takes the finger away, and Drop uses it when the last one
    // lifts.
    if (ChangeTransform->getNumPoints() >= 2) positionToSend = ChangeTransform->GetMidPoint();
    ChangeTransform->Ended(t);
    if (ChangeTransform->getNumPoints() > 0) {
        Post(EventGame::evTouchToolEnded);
    } else {
        Drop(t);
    }
}

// After a tap the rest still runs, so that the dispenser gets its next item.
void BroochObject::Drop(const MyTouch& t) {
    // A tap on a dispenser asks for the next thing: long hair that hangs there must not catch this one.
    if (!FirstRelease && Distance2D(WorldPoint(t), initialTouchPosition) < kTapRadius) DestroyMe();
    TargetBody(positionToSend, "");
    AttachableObject::TouchEnded(t);
    unlocking = After(kSettlingTime, [this] { UnlockUpdate(); });
    startedSwipe = false;
    if (!std::exchange(FirstRelease, true) && Generator) Generator->AddNewItem();
    holder->SetTag(kUntagged);
}

void BroochObject::NotifySwipe(SwipeDirections) {
    if (FirstRelease) DestroyMe();
}

void BroochObject::DestroyMe() {
    if (const auto order = AttachableOrderHandler::Instance()) order->RemoveAccessory(this);
    AttachableObject::DestroyMe();
}

void BroochObject::DirectCalculation() {
    AttachableObject::DirectCalculation();
    // It was placed without a finger, so a later grab must not treat it as leaving a dispenser,
    // nor a later drop ask for a new item.
    FirstRelease = firstTouch = true;
    unlocking = After(kSettlingTime, [this] { UnlockUpdate(); });
}

void BroochObject::UnlockUpdate() {
    LockUpdate = false;
    NextPosition = PrevPosition;
}

}  // namespace ringlets
