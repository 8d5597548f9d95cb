#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/character/AttachableListItem.h"

namespace ringlets {

/// What sets one character apart: the names of its rig's animations, and the look of its portrait.
class CharacterModel final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> AnimSpecific, AnimCasual, AnimSatisfied, AnimDisappointed;
    std::string PhonReaction, BoltReaction, IdleBolt, CannonPrepare, AfterCannon, GlitterReaction;
    std::string ToLipStick, LipStickIdle, Cough, CorrectAccessory;
    std::string Idle, Jump_Normal, Jump_OnlyBody, Sleep, SleepIdle, SleepWakeup;
    /// At least five, and the loop that holds each.
    std::vector<std::string> PhotoScenePoses, PhotoScenePosesIdle;

    bool targetMustachePresence = false;
    float targetHairLength = 0;   // world units
    std::string targetHairColor;  // a colour card's code
    std::vector<AttachableListItem> targetAccessories;
    std::string targetDressName;
};

}  // namespace ringlets
