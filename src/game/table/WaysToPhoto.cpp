/*
 * Leads from the table to the photo, by a tap on the camera or by sliding the table along. The
 * camera posts `evActivePhotoCam` when it is tapped, and `CheckPhotoScene` posts it when its
 * destination has passed x = 0. The arrow that drives the slide listens for the same event and
 * stops there, so the table does not run on under a finger that is still down.
 */
#include "game/table/WaysToPhoto.h"

#include "engine/animation/SkeletonAnimation.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/table/ScrollMenuComponent.h"

namespace ringlets {

namespace {

constexpr int kCameraSlot = 7;
constexpr float kSlideSpeed = 15;  // world units a second
constexpr float kLitShare = 0.1f;  // of the whole way
constexpr float kLightSteps = 10;

}  // namespace

void ButtonPhotoCamera::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("AnimIdle", AnimIdle);
    fields("AnimJumpOut", AnimJumpOut);
    fields("AnimPhoto", AnimPhoto);
    fields("PhotoAudio", PhotoAudio);
}

void ButtonPhotoCamera::OnFirstFrame() {
    TouchObject2D::OnFirstFrame();
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    skeletonAnimation->State().EventFired.Connect(this, &ButtonPhotoCamera::SkeletonAnimationState_Event);
}

void ButtonPhotoCamera::SkeletonAnimationState_Event(const TrackEntry&, const std::string& name) {
    // The sound hangs on an event inside the animation, so it keeps time with the picture and not
    // with the tap.
    if (name == "flash") PhotoAudio->PlaySound();
}

void ButtonPhotoCamera::Register() {
    TouchObject2D::Register();
    Listen(EventGame::evChangeSlot);
}

void ButtonPhotoCamera::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) {
    // The slot is compared first, so that other slots do not use up the one jump. The flag is true
    // once the jump has been made.
    if (param.Get<int>() == kCameraSlot && !std::exchange(FirstTimeToSlot7, true)) JumpOut();
}

void ButtonPhotoCamera::JumpOut() {
    skeletonAnimation->Play(AnimJumpOut);
    skeletonAnimation->QueueLoop(AnimIdle);
}

void ButtonPhotoCamera::TouchEnded(const MyTouch& t) {
    TouchObject2D::TouchEnded(t);
    // A release outside is sorted out first and leaves `InTransition` alone. The first one inside
    // sets it, and later taps then neither post nor restart the animation.
    if (!isTouchInsideWithRay(t) || std::exchange(InTransition, true)) return;
    Post(EventGame::evActivePhotoCam);
    skeletonAnimation->Play(AnimPhoto);
}

void ButtonArrowToPhoto::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("Table", Table);
}

void ButtonArrowToPhoto::Register() {
    TouchParent::Register();
    Listen(EventGame::evActivePhotoCam);
}

bool ButtonArrowToPhoto::BeganActions(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return false;
    // The table's enabled state also marks a slide under way, so a second touch does not start
    // another one.
    if (Table->Enabled()) {
        Table->SetEnabled(false);
        Stop(RefAutoMovement);
        RefAutoMovement = Start(Slide());
    }
    return true;
}

void ButtonArrowToPhoto::EndActions(const MyTouch&) {
    // `evActivePhotoCam` stops only the slide. The table itself stays disabled until the touch
    // ends here.
    Table->SetEnabled(true);
    Stop(RefAutoMovement);
}

Routine ButtonArrowToPhoto::Slide() {
    // The loop has no end of its own and runs until its handle is stopped.
    for (;;) {
        Table->Owner().SetPosition2D(Table->GetPosition() - Vec2{kSlideSpeed * DeltaTime(), 0});
        co_await NextFrame{};
    }
}

void CheckPhotoScene::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Luci", Luci);
    fields("SuoniLuci", SuoniLuci);
    fields("Destination", Destination);
}

void CheckPhotoScene::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    length = Destination->Position().x;
}

void CheckPhotoScene::OnUpdate() {
    if (LockUpdate) return;
    // With a start at x = 50 the last tenth is 5 units: x = 5 gives 0, x = 2.5 gives 0.5 and
    // lights numbers 0 to 5, and x = 0 gives 1. Further out the value is negative and every light
    // is off. The starting x must not be 0.
    const float progress = 1 - Destination->Position().x / (length * kLitShare);
    for (std::size_t i = 0; i < Luci.size(); ++i) SetLit(i, progress * kLightSteps >= static_cast<float>(i));
    LockUpdate = progress > 1;
    // `LockUpdate` ends all later updates, so the event goes out once.
    if (LockUpdate) Post(EventGame::evActivePhotoCam);
}

void CheckPhotoScene::SetLit(std::size_t light, bool isLit) {
    // This runs for every light on each update, so the early return keeps the sound to the moment
    // when a light comes on.
    if (Luci[light]->ActiveSelf() == isLit) return;
    Luci[light]->SetActive(isLit);
    // The sounds lie one place behind the lights: light 3 plays entry 2.
    if (isLit && light > 0) SuoniLuci.at(light - 1)->PlaySound();
}

}  // namespace ringlets
