/*
 * Runs the great hat's show and loads a stored hair style in the course of it. ToolHatButton
 * begins it through StartAnimation; the clip then calls SetSbuffo, SetHairStyle and SendEndEvents.
 * Between shows, currentIndex remembers which style is next.
 */
#include "game/tools/special/MagicHat.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairHead.h"
#include "game/tools/ToolAnalytics.h"
#include "game/tools/special/BaseSpecialTool.h"

namespace ringlets {

namespace {

constexpr std::string_view kStartTrigger = "start_anim";

}  // namespace

void ToolMagicHat::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("HairStyles", HairStyles);
    fields("Sbuffo", Sbuffo);
    fields("skeletonAnimation", skeletonAnimation);
    fields("EffettoCappello", EffettoCappello);
    fields("HeadAudio", HeadAudio);
    fields("MagicAudio", MagicAudio);
    // The clip reaches these private steps by the names given here, so renaming one means changing
    // the clip as well.
    fields.Method("SetSbuffo", this, &ToolMagicHat::SetSbuffo);
    fields.Method("SetHairStyle", this, &ToolMagicHat::SetHairStyle);
    fields.Method("SendEndEvents", this, &ToolMagicHat::SendEndEvents);
}

void ToolMagicHat::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // The last style is never the first to be shown.
    currentIndex = RandomRange(0, static_cast<int>(HairStyles.size()) - 1);
}

void ToolMagicHat::Register() {
    OrluxBehaviour::Register();
    skeletonAnimation->State().EventFired.Connect(
        this, [this](const TrackEntry&, const std::string& name) { SkeletonAnimationState_Event(name); });
}

void ToolMagicHat::Unregister() {
    OrluxBehaviour::Unregister();
    // Unlike Register, this allows for a skeleton that is no longer there.
    if (skeletonAnimation) skeletonAnimation->State().EventFired.Disconnect(this);
}

void ToolMagicHat::SkeletonAnimationState_Event(const std::string& name) {
    // The makeup event times the particles and the sound to the puff's animation; its other events
    // are ignored.
    if (name != "makeup") return;
    EffettoCappello->Play();
    MagicAudio->PlaySound();
}

void ToolMagicHat::StartAnimation() {
    Post(EventGame::evSpecialToolHat);
    GetComponent<Animator>()->SetTrigger(kStartTrigger);
    // Hair updates stay on until the clip reaches SendEndEvents, so a clip without that step would
    // leave them running.
    Post(EventGame::evEnableHairUpdate);
}

void ToolMagicHat::SetSbuffo() {
    HeadAudio->PlaySound();
    skeletonAnimation->Play(Sbuffo);
}

void ToolMagicHat::SetHairStyle() {
    const auto head = FindComponent<HairHead>();
    // Without a head the index stays put, and the same style is due next time.
    if (!head) return;
    Post(EventBase::evDeserialize, head->PresetFor(HairStyles.at(currentIndex)), {}, head->Owner());
    // With three styles and a start at 1, the shows bring 1, 2, 0 and then 1 again. The list must
    // not be empty, or at() above throws.
    currentIndex = (currentIndex + 1) % HairStyles.size();
}

void ToolMagicHat::SendEndEvents() {
    Post(EventBase::evEndAnimation);
    // The glitter jar listens for this and checks the hair anew, so it has to follow SetHairStyle.
    Post(EventGame::evCappelloGoUp);
    Post(EventGame::evDisableHairUpdate);
}

void ToolHatButton::Describe(Fields& fields) {
    ButtonTool::Describe(fields);
    fields("Hat", Hat);
    fields("Ombra", Ombra);
}

bool ToolHatButton::BeganActions(const MyTouch& t) {
    if (!ButtonTool::BeganActions(t)) return false;
    LogToolUse(Constants::ANALYTICS_EVENT_TOOL_HAT);
    Hat->StartAnimation();
    // The button and Ombra get the same trigger that StartAnimation has just given the great hat,
    // so that the three animators start together.
    GetComponent<Animator>()->SetTrigger(kStartTrigger);
    Ombra->SetTrigger(kStartTrigger);
    return true;
}

}  // namespace ringlets
