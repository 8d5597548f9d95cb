/*
 * Grows and shrinks a bubble by a fixed step of scale in each frame. Appear runs from creation,
 * and Disappear ends in destruction; CanDisappear is true only between the two. DestroyMe detaches
 * the bubble and then starts the shrinking, or leaves that to the end of Appear if the bubble is
 * still growing.
 */
#include "game/accessories/BubbleObject.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

constexpr float kMinScale = 0.4f, kMaxScale = 0.75f;
constexpr float kSwelling = 0.1f, kShrinking = 0.05f;  // scale a frame
constexpr int kPush = 20;

}  // namespace

void BubbleObject::Describe(Fields& fields) {
    AttachableObject::Describe(fields);
    fields("bollicina", bollicina);
    fields("AudioBollicina", AudioBollicina);
}

void BubbleObject::OnCreate() {
    AttachableObject::OnCreate();
    finalScale = RandomRange(kMinScale, kMaxScale);
    Owner().SetLocalScale({0, 0, 1});
    DisableTouch = true;
    Start(Appear());
}

void BubbleObject::OnUpdate() {
    AttachableObject::OnUpdate();
    const int count = bollicina->ParticleCount();
    // A rise from 3 particles to 5 plays the sound once, and a fall plays nothing.
    if (count > std::exchange(numberOfParticles, count)) AudioBollicina->PlaySound();
}

void BubbleObject::Grow(float step) {
    // The clamp lets the shrinking end at exactly 0, and z keeps its 1 because its step is 0.
    Owner().SetLocalScale(glm::max(Owner().LocalScale() + Vec3{step, step, 0}, 0.0f));
}

Routine BubbleObject::Appear() {
    // For a finalScale of 0.55 the growth stops at 0.6, after six steps.
    while (Owner().LocalScale().x < finalScale) {
        Grow(kSwelling);
        co_await NextFrame{};
    }
    CanDisappear = true;
    if (!IsAttached()) Start(Disappear());
}

Routine BubbleObject::Disappear() {
    CanDisappear = false;
    StopBubble();
    while (Owner().LocalScale().x > 0) {
        Grow(-kShrinking);
        co_await NextFrame{};
    }
    Destroy(holder);
}

void BubbleObject::AttachToBody(Region region) {
    AttachableObject::AttachToBody(region);
    isCountedByFace = region == kHead;
}

void BubbleObject::DestroyMe() {
    // The reference is emptied before the strand is called, so a second DestroyMe does not tell it
    // again.
    if (const auto strand = std::exchange(currentHair, nullptr)) strand->RemoveOldAttachable(*this);
    if (std::exchange(isCountedByFace, false) && face) face->RemoveOldAttachable(this);
    IsConnected = IsConnectedToBody = false;
    if (CanDisappear) Start(Disappear());
}

void BubbleObject::PushAway() {
    if (!rBody) return;
    rBody->SetType(BodyType::Dynamic);
    rBody->AddImpulse(Vec2{IVec2{RandomRange(-1, 1), RandomRange(-1, 1)} * kPush});
    DestroyMe();
}

void BubbleObject::PlayBubble() {
    bollicina->Play();
}

void BubbleObject::StopBubble() {
    bollicina->Stop();
}

}  // namespace ringlets
