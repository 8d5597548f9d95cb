#include <algorithm>

#include "game/character/CharacterController.h"
#include "game/character/dress/DressCollector.h"
#include "game/hair/HairHead.h"

namespace ringlets {

namespace {

constexpr float kMinShortLength = 1;  // world units, like the next two
constexpr float MAX_SHORT_LENGTH = 3;
constexpr float MAX_MID_LENGTH = 8;
enum LengthClass { kNoLength = -1, kShort, kMiddle, kLong };

constexpr int kLengthWillDo = 0;
constexpr int kLengthIsWrong = -1;

}  // namespace

bool CharacterController::AreYouSatisfied(MoodTools tool, std::string_view param) const {
    switch (tool) {
        case MoodTools::GROWTH: return IsHairLengthCorrect() == kLengthIsWrong;
        case MoodTools::COLOR: return IsColorOk(param);
        case MoodTools::M_RAZOR:
        case MoodTools::M_SCISSORS:
        case MoodTools::M_BLADE:
        case MoodTools::M_GROWTH: return AreMustacheOk(tool);
        default: return false;  // nobody enjoys losing hair
    }
}

int CharacterController::IsHairLengthCorrect() const {
    const float length = head->GetAverageHairLength();
    const int target = HairTargetCase();
    const bool isShort = length > kMinShortLength && length < MAX_SHORT_LENGTH;
    const bool isMiddle = length > MAX_SHORT_LENGTH && length < MAX_MID_LENGTH;
    const bool willDo = target == kMiddle || (target == kShort && (isShort || isMiddle)) ||
                        (target == kLong && (isMiddle || length > MAX_MID_LENGTH));
    return willDo ? kLengthWillDo : kLengthIsWrong;
}

int CharacterController::HairTargetCase() const {
    const float target = model->targetHairLength;
    if (std::isnan(target)) return kNoLength;
    if (target < MAX_SHORT_LENGTH) return kShort;
    return target < MAX_MID_LENGTH ? kMiddle : kLong;
}

bool CharacterController::AreMustacheOk(MoodTools tool) const {
    return !AreMustacheCorrect() && (tool == MoodTools::M_GROWTH) == model->targetMustachePresence;
}

bool CharacterController::AreMustacheCorrect() const {
    return head->IsThereAlmostOneMustache() == model->targetMustachePresence;
}

bool CharacterController::IsDominantColorCorrect() const {
    return IsColorOk(head->GetDominantColor());
}

bool CharacterController::IsDressCorrect() const {
    return dress->CurrentBundle == model->targetDressName;
}

}  // namespace ringlets
