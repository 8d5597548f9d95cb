/*
 * Hands every field of the model to `fields` under a key that repeats the member's name. The
 * reactions come first, then the photo poses, then the targets that `CharacterVerdict.cpp`
 * compares the character with.
 */
#include "game/character/CharacterModel.h"

namespace ringlets {

void CharacterModel::Describe(Fields& fields) {
    fields("AnimSpecific", AnimSpecific);
    fields("AnimCasual", AnimCasual);
    fields("AnimSatisfied", AnimSatisfied);
    fields("AnimDisappointed", AnimDisappointed);
    fields("PhonReaction", PhonReaction);
    fields("BoltReaction", BoltReaction);
    fields("IdleBolt", IdleBolt);
    fields("CannonPrepare", CannonPrepare);
    fields("AfterCannon", AfterCannon);
    fields("GlitterReaction", GlitterReaction);
    fields("ToLipStick", ToLipStick);
    fields("LipStickIdle", LipStickIdle);
    fields("Idle", Idle);
    fields("Jump_Normal", Jump_Normal);
    fields("Jump_OnlyBody", Jump_OnlyBody);
    fields("Sleep", Sleep);
    fields("SleepIdle", SleepIdle);
    fields("SleepWakeup", SleepWakeup);
    fields("Cough", Cough);
    // These two lists run in step: the loop at an index holds the pose at the same index, so an
    // entry added to one needs its partner in the other.
    fields("PhotoScenePoses", PhotoScenePoses);
    fields("PhotoScenePosesIdle", PhotoScenePosesIdle);
    fields("CorrectAccessory", CorrectAccessory);
    fields("targetMustachePresence", targetMustachePresence);
    // The verdict sorts this number into classes: 2 counts as short, 5 as middle, and 8 or more as
    // long.
    fields("targetHairLength", targetHairLength);
    fields("targetHairColor", targetHairColor);
    fields("targetAccessories", targetAccessories);
    fields("targetDressName", targetDressName);
}

}  // namespace ringlets
