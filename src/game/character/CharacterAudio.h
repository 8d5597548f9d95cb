#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

enum class AudioName {
    SPECIFIC = 1,
    BOLT_START,
    BOLT_STOP,
    BOLT_AFTER,
    CANNON_BEFORE,
    CANNON_AFTER,
    COUGH,
    EYES_HAPPY,
    EYES_FEAR,
    DISTURBING,
    CHOICE,
    BIG_SMILE = 20,
    BIG_MOUTH,
};

/// The character's voice.
class CharacterAudio final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;

    /// With `forceStop` the last sound is cut first. With `multiple` the sound repeats after a random gap.
    void PlayNewSound(AudioName aName, bool forceStop, bool multiple = false, float minDelay = 0,
                      float maxDelay = 0);
    /// Stops the bolt's sound for `BOLT_STOP`, and otherwise whatever played last.
    void ForceStop(AudioName aName);

private:
    Ref<BaseAudioHandler> HandlerOf(AudioName aName) const;

    Ref<BaseAudioHandler> Specific, CannonBefore, CannonAfter, Cough, AfterBolt, Bolt;
    Ref<BaseAudioHandler> CloseEyesHappy, CloseEyesFear, DisturbingElement, RightChoice, BigSmile, BigMouth;
    Ref<BaseAudioHandler> currentHandler;
};

}  // namespace ringlets
