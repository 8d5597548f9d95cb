/*
 * Plays the character's animations, with the sounds that belong to them. The public setters take
 * names from model and pass them to SetAnimation and QueueAnimation, which leave the newest track
 * entry in entry. React also starts a wait on that entry, and PostAtEnd posts evEndAnimation when
 * it completes. ReferenceCheck cancels both the pending mood and the wait, so that an interrupted
 * reaction does not report its end. Sounds that go with a queued animation are played by the
 * listener for started entries.
 */
#include "game/character/CharacterController.h"

#include "game/character/MoveConstraints.h"
#include "game/character/dress/DressCollector.h"
#include "game/hair/HairHead.h"

namespace ringlets {

namespace {

constexpr float MIX_DURATION = 0.2f;            // seconds
constexpr float PERCENTAGE_ANIMATION = 0.8f;    // the chance that a mood shows
constexpr float OCCASIONAL_MIN_TIME_DELTA = 1;  // seconds, like the next three
constexpr float OCCASIONAL_MAX_TIME_DELTA = 20;
constexpr float MOOD_MIN_TIME = 1.5f;
constexpr float MOOD_MAX_TIME = 2.5f;

constexpr int kBodyTrack = 1;
constexpr float kJumpTimeScale = 2;
constexpr int kBigSmilePose = 3;
constexpr int kBigMouthPose = 4;
constexpr float kCrackleEndsEarlyBy = 0.7f;  // seconds, like the gaps
constexpr float kCrackleMinGap = 0.3f;
constexpr float kCrackleMaxGap = 0.7f;

// The list must not be empty, since at() would throw; ShowMood tests for that before it calls.
const std::string& AnyOf(const std::vector<std::string>& names) {
    return names.at(RandomRange(0, static_cast<int>(names.size())));
}

}  // namespace

void CharacterController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("model", model);
    fields("head", head);
    fields("dress", dress);
    fields("OkHint", OkHint);
    fields("ConstraintsHandler", ConstraintsHandler);
    fields("audioHandler", audioHandler);
    fields.Method("AfterBoltMultipleSounds", this, &CharacterController::AfterBoltMultipleSounds);
    fields.Method("ResetModel", this, &CharacterController::ResetModel);
}

void CharacterController::OnCreate() {
    OrluxBehaviour::OnCreate();
    skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void CharacterController::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Connected before the first animation is set, so that the listener hears that one too.
    skeletonAnimation->State().Started.Connect(this, &CharacterController::SkeletonAnimationState_Start);
    SetIdleAnimation();
}

void CharacterController::Unregister() {
    OrluxBehaviour::Unregister();
    if (skeletonAnimation) skeletonAnimation->State().Started.Disconnect(this);
}

void CharacterController::OnUpdate() {
    if (!AfterBoltOn) return;
    // An animation of 3 seconds crackles for 2.3, and one of 0.7 or less not at all. Until then
    // the sound is requested in every frame, with the gaps passed along.
    AfterBoltOn = Now() - startTime < duration - kCrackleEndsEarlyBy;
    if (AfterBoltOn && audioHandler) {
        audioHandler->PlayNewSound(AudioName::BOLT_AFTER, false, true, kCrackleMinGap, kCrackleMaxGap);
    }
}

void CharacterController::SetIdleAnimation() {
    SetAnimation(model->Idle, true);
}

void CharacterController::AddIdleAnimation() {
    QueueAnimation(model->Idle, true);
}

void CharacterController::SetJumpAnimation() {
    // entry is whatever was set or queued last. During a jump from idle the queued idle already
    // counts, so a second jump plays Jump_Normal again. Out of idle, the jump goes on its own
    // track and leaves track 0 running.
    const bool isIdle = entry && entry->Name() == model->Idle;
    SetAnimation(isIdle ? model->Jump_Normal : model->Jump_OnlyBody, false, isIdle ? 0 : kBodyTrack);
    // The speed must be set before idle is queued, because queueing makes entry point to the idle
    // animation.
    entry->timeScale = kJumpTimeScale;
    if (isIdle) AddIdleAnimation();
}

void CharacterController::SetSleepAnimation() {
    ReferenceCheck();
    SetAnimation(model->Sleep, false);
    QueueAnimation(model->SleepIdle, true);
}

void CharacterController::SetWakeUpAnimation() {
    React(model->SleepWakeup);
}

void CharacterController::SetSpecificAnimation() {
    React(AnyOf(model->AnimSpecific));
    Say(AudioName::SPECIFIC, false);
}

void CharacterController::SetNewPhotoPose(int index) {
    SetAnimation(model->PhotoScenePoses.at(index), false);
    // The two lists run in parallel, so index must be valid in both; at() throws otherwise.
    QueueAnimation(model->PhotoScenePosesIdle.at(index), true);
}

void CharacterController::SetDelayedAnimation(TemporizedAnimations anim) {
    const auto schedule = [this](void (CharacterController::*show)(), float minDelay, float maxDelay) {
        // A new mood replaces one that is still pending, and also ends the wait for a running
        // reaction.
        ReferenceCheck();
        RefTempoAnim = After(RandomRange(minDelay, maxDelay), [this, show] { (this->*show)(); });
    };
    switch (anim) {
        case TemporizedAnimations::SATISFIED:
            return schedule(&CharacterController::SetSatisfiedAnimation, MOOD_MIN_TIME, MOOD_MAX_TIME);
        case TemporizedAnimations::DISAPPOINT:
            return schedule(&CharacterController::SetDisappointedAnimation, MOOD_MIN_TIME, MOOD_MAX_TIME);
        case TemporizedAnimations::OCCASIONAL:
            return schedule(&CharacterController::SetOccasionalAnimation, OCCASIONAL_MIN_TIME_DELTA,
                            OCCASIONAL_MAX_TIME_DELTA);
    }
}

void CharacterController::SetSatisfiedAnimation() {
    ShowMood(model->AnimSatisfied, "CLOSE_EYES_HAPPY", AudioName::EYES_HAPPY);
}

void CharacterController::SetDisappointedAnimation() {
    ShowMood(model->AnimDisappointed, "CLOSE_EYES_FEAR", AudioName::EYES_FEAR);
}

void CharacterController::SetOccasionalAnimation() {
    ShowMood(model->AnimCasual, "DISTURBING_ELEMENT", AudioName::DISTURBING);
}

void CharacterController::ShowMood(const std::vector<std::string>& choices, std::string_view voiced,
                                   AudioName sound) {
    // A draw of 0.85 shows no mood. The end is then posted at once, so that whoever waits for
    // evEndAnimation still gets it.
    if (RandomValue() >= PERCENTAGE_ANIMATION || choices.empty()) return Post(EventBase::evEndAnimation);
    const std::string& chosen = AnyOf(choices);
    React(chosen);
    if (chosen == voiced) Say(sound);
}

void CharacterController::SetPhonReaction() {
    ReferenceCheck();
    SetAnimation(model->PhonReaction, true);
}

void CharacterController::SetCannonReaction() {
    SetAnimation(model->CannonPrepare, false);
    QueueAnimation(model->AfterCannon, false);
    Say(AudioName::CANNON_BEFORE);
    // entry is now the queued AfterCannon, so the end is posted after the second animation, not
    // the first.
    StartWaiting();
}

void CharacterController::SetBoltOnMe() {
    ReferenceCheck();
    // Ends the crackle of an earlier bolt, which ReferenceCheck does not touch.
    AfterBoltOn = false;
    SetAnimation(model->BoltReaction, true);
    Say(AudioName::BOLT_START);
}

void CharacterController::SetAfterBoltReaction() {
    AudioBoltStop();
    React(model->IdleBolt);
    // React has just put the new animation in entry, so the crackle is timed by its length.
    AfterBoltMultipleSounds(entry->Duration());
}

void CharacterController::AudioBoltStop() {
    if (audioHandler) audioHandler->ForceStop(AudioName::BOLT_STOP);
}

void CharacterController::AfterBoltMultipleSounds(float d) {
    startTime = Now();
    duration = d;
    AfterBoltOn = true;
}

void CharacterController::SetGlitterReaction() {
    React(model->GlitterReaction);
}

void CharacterController::SetLipStickPose() {
    SetAnimation(model->ToLipStick, false);
    // Added without QueueAnimation, so this entry's mix duration is not set to MIX_DURATION.
    entry = skeletonAnimation->State().AddAnimation(0, model->LipStickIdle, true);
}

void CharacterController::SetFacePowderReaction() {
    // Only the first call coughs; later ones return without an animation or an end event.
    if (std::exchange(FirstTimePowder, true)) return;
    React(model->Cough);
    Say(AudioName::COUGH);
}

void CharacterController::CharacterCorrectFeedback() {
    if (OkHint) OkHint->Play();
    React(model->CorrectAccessory);
    Say(AudioName::CHOICE);
}

void CharacterController::LockConstraints(bool value) {
    ConstraintsHandler->SetLock(value);
}

void CharacterController::ResetModel() {
    // The wait must go first, as clearing the tracks removes the animation it is watching.
    ReferenceCheck();
    skeletonAnimation->State().ClearTracks();
    skeletonAnimation->Figure().SetSlotsToSetupPose();
    skeletonAnimation->Refresh();
}

void CharacterController::ReferenceCheck() {
    Stop(RefTempoAnim);
    Stop(RefWaiting);
}

void CharacterController::SetAnimation(const std::string& name, bool loop, int track) {
    entry = skeletonAnimation->State().SetAnimation(track, name, loop);
    entry->mixDuration = MIX_DURATION;
}

void CharacterController::QueueAnimation(const std::string& name, bool loop) {
    // Always on track 0, so it cannot follow an animation on kBodyTrack.
    entry = skeletonAnimation->State().AddAnimation(0, name, loop);
    entry->mixDuration = MIX_DURATION;
}

void CharacterController::React(const std::string& name) {
    SetAnimation(name, false);
    StartWaiting();
}

void CharacterController::Say(AudioName sound, bool forceStop) {
    if (audioHandler) audioHandler->PlayNewSound(sound, forceStop);
}

void CharacterController::StartWaiting() {
    ReferenceCheck();
    RefWaiting = Start(PostAtEnd(entry));
}

// Takes its own copy of the pointer, so that a later change of entry does not alter what it waits
// for.
Routine CharacterController::PostAtEnd(TrackEntryPtr awaited) {
    while (!awaited->IsComplete()) co_await NextFrame{};
    Post(EventBase::evEndAnimation);
}

void CharacterController::SkeletonAnimationState_Start(const TrackEntry& trackEntry) {
    const std::string& name = trackEntry.Name();
    // AfterCannon is queued, so its sound has to wait for this moment. Any other name is compared
    // with both poses in turn, which means that PhotoScenePoses needs at least five names, or at()
    // throws even when idle starts.
    if (name == model->AfterCannon) {
        Say(AudioName::CANNON_AFTER);
    } else if (name == model->PhotoScenePoses.at(kBigSmilePose)) {
        Say(AudioName::BIG_SMILE);
    } else if (name == model->PhotoScenePoses.at(kBigMouthPose)) {
        Say(AudioName::BIG_MOUTH);
    }
}

}  // namespace ringlets
