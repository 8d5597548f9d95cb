/*
 * Compares the character as it stands with the targets in its model. `IsCorrect` gives the final
 * verdict from the dress, hair colour, accessories and moustache, while `AreYouSatisfied` judges a
 * single tool by what is still missing. The methods are const and keep no results: they ask the
 * head, the dress collector and the accessory handler afresh at each call, so an answer holds only
 * until the look changes.
 */
#include <algorithm>

#include "game/accessories/AttachableOrderHandler.h"
#include "game/character/CharacterController.h"
#include "game/character/dress/DressCollector.h"
#include "game/hair/HairHead.h"

namespace ringlets {

namespace {

constexpr float kMinShortLength = 1;  // world units, like the next two
constexpr float MAX_SHORT_LENGTH = 3;
constexpr float MAX_MID_LENGTH = 8;
// `HairTargetCase` returns these as plain ints, so their values must stay -1, 0, 1 and 2 for its
// callers.
enum LengthClass { kNoLength = -1, kShort, kMiddle, kLong };

constexpr int kLengthWillDo = 0;
constexpr int kLengthIsWrong = -1;

/// The strongman's portrait is met by either his accessory or his moustache.
constexpr std::string_view kTrainerSkin = "TRAINER";

}  // namespace

// Dress and dominant colour are needed in either case. The skin name then decides whether
// accessory and moustache are alternatives or both required.
bool CharacterController::IsCorrect() const {
    if (!IsDressCorrect() || !IsDominantColorCorrect()) return false;
    if (skeletonAnimation->InitialSkinName() == kTrainerSkin)
        return IsAccessoriesOk() || AreMustacheCorrect();
    return IsAccessoriesOk() && AreMustacheCorrect();
}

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

// A middle target accepts any length. With a short target, 2 and 5 will do but 0.5 and 9 will not;
// with a long one, 5 and 9 will do but 2 will not. A target that is not a number is never met.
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
    // Must come first: every comparison with NaN is false, so such a target would otherwise fall
    // through to `kLong`.
    if (std::isnan(target)) return kNoLength;
    if (target < MAX_SHORT_LENGTH) return kShort;
    return target < MAX_MID_LENGTH ? kMiddle : kLong;
}

// Pleases only while the moustache is still wrong and the tool works towards the target. If one is
// wanted and missing, `M_GROWTH` gives true == true and pleases, while a razor gives false == true
// and does not. If one is worn but unwanted, it is the other way round.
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

bool CharacterController::IsAccessoriesOk() const {
    return AttachableOrderHandler::Instance()->AreAlmostOneAttachables(model->targetAccessories);
}

bool CharacterController::AreAccessoriesCorrect() const {
    return AttachableOrderHandler::Instance()->AreThereAllThisAttachables(model->targetAccessories);
}

// Entries without an `Ao` are passed over, and the first one with this name supplies the count to
// compare. A name that the portrait does not list is never right.
bool CharacterController::IsAccessoryOk(std::string_view name) const {
    const auto& targets = model->targetAccessories;
    const auto target = std::find_if(targets.begin(), targets.end(), [name](const AttachableListItem& item) {
        return item.Ao && item.Ao->Name() == name;
    });
    return target != targets.end() &&
           AttachableOrderHandler::Instance()->DoesThisAttachableOccursRightTimes(*target);
}

}  // namespace ringlets
