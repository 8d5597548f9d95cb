#pragma once

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/character/CharacterAudio.h"
#include "game/character/CharacterModel.h"

namespace ringlets {

class DressCollector;
class HairHead;
class MoveConstraints;

enum class TemporizedAnimations { SATISFIED = 1, DISAPPOINT, OCCASIONAL };

/// What a tool does, as far as the character's mood goes. The `M_` tools work on the moustache.
enum class MoodTools { NONE, SCISSORS, GROWTH, COLOR, M_RAZOR, M_GROWTH, RAZOR, M_SCISSORS, M_BLADE };

/// Plays the character's animations with their sounds, and judges its look against its portrait.
/// A reaction that has an end posts `evEndAnimation` there.
class CharacterController final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Unregister() override;

    void SetIdleAnimation();
    void AddIdleAnimation();
    /// The whole character jumps when idle; otherwise only its body, over what plays.
    void SetJumpAnimation();
    void SetSleepAnimation();
    void SetWakeUpAnimation();
    /// The greeting.
    void SetSpecificAnimation();
    void SetNewPhotoPose(int index);

    /// One of the three moods below, after a random delay. Each is now and then skipped.
    void SetDelayedAnimation(TemporizedAnimations anim);
    void SetSatisfiedAnimation();
    void SetDisappointedAnimation();
    void SetOccasionalAnimation();

    void SetPhonReaction();
    void SetCannonReaction();
    void SetBoltOnMe();
    void SetAfterBoltReaction();
    void AudioBoltStop();
    /// Crackles until shortly before `d` seconds have passed.
    void AfterBoltMultipleSounds(float d);
    void SetGlitterReaction();
    void SetLipStickPose();
    /// Coughs the first time only.
    void SetFacePowderReaction();
    void CharacterCorrectFeedback();

    void LockConstraints(bool value);
    void ResetModel();
    /// Drops the delayed mood, and the wait for a reaction's end.
    void ReferenceCheck();

    // The verdict, in CharacterVerdict.cpp.

    /// Whether the character has earned its place in the portrait.
    bool IsCorrect() const;
    /// Whether it likes what that tool does; `param` is the colour code for `COLOR`.
    bool AreYouSatisfied(MoodTools tool, std::string_view param) const;
    /// 0 when the length will do, else -1.
    int IsHairLengthCorrect() const;
    /// The portrait's hair is short (0), middle (1) or long (2); -1 when it is not a number.
    int HairTargetCase() const;
    bool AreMustacheOk(MoodTools tool) const;
    bool IsColorOk(std::string_view param) const { return param == model->targetHairColor; }
    bool AreMustacheCorrect() const;
    bool IsDominantColorCorrect() const;
    bool IsDressCorrect() const;
    /// Whether at least one of the portrait's accessories is worn.
    bool IsAccessoriesOk() const;
    bool AreAccessoriesCorrect() const;
    /// Whether that accessory is worn just as many times as the portrait shows it.
    bool IsAccessoryOk(std::string_view name) const;

    Ref<CharacterModel> model;

private:
    void SetAnimation(const std::string& name, bool loop, int track = 0);
    void QueueAnimation(const std::string& name, bool loop);
    /// Plays an animation once and waits for its end.
    void React(const std::string& name);
    void ShowMood(const std::vector<std::string>& choices, std::string_view voiced, AudioName sound);
    void Say(AudioName sound, bool forceStop = true);
    void StartWaiting();
    Routine PostAtEnd(TrackEntryPtr awaited);
    void SkeletonAnimationState_Start(const TrackEntry& trackEntry);

    Ref<HairHead> head;
    Ref<DressCollector> dress;
    Ref<ParticleSystem> OkHint;
    Ref<MoveConstraints> ConstraintsHandler;
    Ref<CharacterAudio> audioHandler;

    Ref<SkeletonAnimation> skeletonAnimation;
    TrackEntryPtr entry;  // the one set or queued last
    RoutineHandle RefWaiting, RefTempoAnim;
    bool FirstTimePowder = false;
    bool AfterBoltOn = false;
    double startTime = 0;  // of the crackling, in seconds
    float duration = 0;
};

}  // namespace ringlets
