/*
 * Keeps an on and off state for the hair's glitter and runs the unicorn's show. A tap on the jar
 * flips Active; switching on posts evSpecialToolGlitter, which starts the unicorn, and its
 * GlitterOn event then posts evActivateGlitter. When the show completes, evEndSpecialAnimation
 * makes the jar play Reset. Switching off needs no unicorn, as the jar posts evStopGlitter itself.
 */
#include "game/tools/special/Glitter.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"
#include "game/tools/ToolAnalytics.h"

namespace ringlets {

namespace {

constexpr float kCloudDepth = -16;

bool DoesHairGlitter() {
    const auto head = FindComponent<HairHead>();
    // The first upper strand answers for the whole head, and must carry a HairGlitterEffect. No
    // head, or no upper hair, counts as no glitter.
    return head && !head->GetUpperHair().empty() &&
           head->GetUpperHair().front()->GetComponent<HairGlitterEffect>()->IsGlitter();
}

}  // namespace

void SpecialToolGlitter::Describe(Fields& fields) {
    BaseSpecialTool::Describe(fields);
    fields("Activate", Activate);
    fields("Reset", Reset);
    fields("StopGlitter", StopGlitter);
    fields("SelectionSound", SelectionSound);
}

void SpecialToolGlitter::Register() {
    BaseSpecialTool::Register();
    Listen(EventGame::evStart, EventGame::evEndSpecialAnimation, EventGame::evCappelloGoUp);
}

void SpecialToolGlitter::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // The end of the show changes only the jar's animation, since the tap has already set Active.
    if (event == EventGame::evEndSpecialAnimation) {
        PlayAnimation(Reset);
    } else {
        // At the start, and once the magic hat has posted evCappelloGoUp, the state is read from
        // the hair again, so that the next tap toggles what is really there.
        Active = DoesHairGlitter();
    }
}

void SpecialToolGlitter::EndActions() {
    BaseSpecialTool::EndActions();
    Active = !Active;
    Active ? SwitchOn() : SwitchOff();
}

void SpecialToolGlitter::SwitchOn() {
    LogToolUse(Constants::ANALYTICS_EVENT_TOOL_GLITTER);
    Post(EventGame::evSpecialToolGlitter);
    PlayAnimation(Activate);
}

void SpecialToolGlitter::SwitchOff() {
    SelectionSound->PlaySound();
    Post(EventGame::evStopGlitter);
    PlayAnimation(StopGlitter);
    Post(EventGame::evEndUnicornStop);
}

void BigUnicornGlitter::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("show", show);
    fields("EffettoTesta", EffettoTesta);
    fields("EffettoCoda", EffettoCoda);
    fields("AudioWalk", AudioWalk);
    fields("AudioNeigh", AudioNeigh);
    fields("AudioGlitter", AudioGlitter);
}

void BigUnicornGlitter::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    AnimationState& state = GetComponent<SkeletonAnimation>()->State();
    state.EventFired.Connect(
        this, [this](const TrackEntry&, const std::string& name) { SkeletonAnimationState_Event(name); });
    state.Completed.Connect(this, [this](const TrackEntry& entry) {
        // Other animations of this skeleton may complete without ending the show.
        if (entry.Name() == show) Post(EventGame::evEndSpecialAnimation);
    });
}

// The event is not examined, because Register listens for evSpecialToolGlitter alone.
void BigUnicornGlitter::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    StartAnimation();
    AudioGlitter->PlaySound();
}

void BigUnicornGlitter::StartAnimation() {
    GetComponent<SkeletonAnimation>()->Play(show);
    EffettoTesta->Play();
    EffettoCoda->Play();
}

void BigUnicornGlitter::SkeletonAnimationState_Event(const std::string& name) {
    // The names must match the skeleton's events exactly, and other names do nothing. The glitter
    // thus begins at a moment set by the animation, not at the tap.
    if (name == "GlitterOn") Post(EventGame::evActivateGlitter);
    if (name == "Walk") AudioWalk->PlaySound();
    if (name == "Verso") AudioNeigh->PlaySound();
}

void NuvoletteGlitter::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Viewport height 1 is the upper edge of the screen, so the result fits whatever the camera
    // shows. It is worked out once, on the first frame.
    const float top = Camera::Main()->ViewportToWorldPoint({0.5f, 1, 0}).y;
    Owner().SetPosition({Owner().Position().x, top, kCloudDepth});
}

}  // namespace ringlets
