/*
 * Maps a name to its handler and starts or stops the sound. currentHandler remembers the last one
 * looked up, and that is what ForceStop cuts by default, so each call depends on the one before
 * it.
 */
#include "game/character/CharacterAudio.h"

namespace ringlets {

void CharacterAudio::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Specific", Specific);
    fields("CannonBefore", CannonBefore);
    fields("CannonAfter", CannonAfter);
    fields("Cough", Cough);
    fields("AfterBolt", AfterBolt);
    fields("Bolt", Bolt);
    fields("CloseEyesHappy", CloseEyesHappy);
    fields("CloseEyesFear", CloseEyesFear);
    fields("DisturbingElement", DisturbingElement);
    fields("RightChoice", RightChoice);
    fields("BigSmile", BigSmile);
    fields("BigMouth", BigMouth);
}

void CharacterAudio::PlayNewSound(AudioName aName, bool forceStop, bool multiple, float minDelay,
                                  float maxDelay) {
    // This must come before the lookup, while currentHandler still points to the previous sound.
    if (forceStop) ForceStop(aName);
    currentHandler = HandlerOf(aName);
    // A name without a handler, such as BOLT_STOP, leaves currentHandler empty, so a following
    // ForceStop does nothing unless it is for the bolt.
    if (!currentHandler) return;
    if (multiple) {
        currentHandler->ReproduceMultipleSounds(minDelay, maxDelay);
    } else {
        currentHandler->PlaySound();
    }
}

void CharacterAudio::ForceStop(AudioName aName) {
    // The bolt is stopped even if another sound has started since, and that one plays on.
    if (aName == AudioName::BOLT_STOP) currentHandler = Bolt;
    if (!currentHandler) return;
    // The sound may have been started either way, so both are stopped.
    currentHandler->StopMultipleSounds();
    currentHandler->StopSound();
}

Ref<BaseAudioHandler> CharacterAudio::HandlerOf(AudioName aName) const {
    switch (aName) {
        case AudioName::SPECIFIC: return Specific;
        case AudioName::BOLT_START: return Bolt;
        case AudioName::BOLT_AFTER: return AfterBolt;
        case AudioName::CANNON_BEFORE: return CannonBefore;
        case AudioName::CANNON_AFTER: return CannonAfter;
        case AudioName::COUGH: return Cough;
        case AudioName::EYES_HAPPY: return CloseEyesHappy;
        case AudioName::EYES_FEAR: return CloseEyesFear;
        case AudioName::DISTURBING: return DisturbingElement;
        case AudioName::CHOICE: return RightChoice;
        case AudioName::BIG_SMILE: return BigSmile;
        case AudioName::BIG_MOUTH: return BigMouth;
        default: return nullptr;
    }
}

}  // namespace ringlets
