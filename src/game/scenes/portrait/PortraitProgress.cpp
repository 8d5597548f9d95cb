/*
 * Stores progress as one integer preference for each cast member, where 1 means filled. A
 * character's name is turned into its place's key and noted in `CharacterDataHandler`, from which
 * the gallery later fills the place.
 */
#include "game/scenes/portrait/PortraitProgress.h"

#include "engine/platform/Preferences.h"
#include "framework/storage/Serializer.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/Constants.h"

namespace ringlets {

bool PortraitHandler::IsPlaceFilled(std::string_view key) {
    return ThePreferences().GetInt(key) == 1;
}

void PortraitHandler::FillPlace(std::string_view key) {
    ThePreferences().SetInt(key, 1);
    Serializer::Prefs().Save();
}

bool PortraitHandler::IsPortraitUnlock() const {
    return std::ranges::all_of(Constants::kCast, IsPlaceFilled, &Constants::CastMember::portraitKey);
}

bool PortraitHandler::IsLastToUnlock(std::string_view character) const {
    return std::ranges::all_of(Constants::kCast, [&](const Constants::CastMember& member) {
        // Exactly one side must be true for each member: filled, or the one asked about. Another
        // empty place gives false != false and fails, and so does the character's own place once
        // filled, as true != true.
        return IsPlaceFilled(member.portraitKey) != (member.prefab == character);
    });
}

void PortraitHandler::SetAll(int value) {
    for (const Constants::CastMember& member : Constants::kCast)
        ThePreferences().SetInt(member.portraitKey, value);
}

void CheckCorrectCharacter::SetCurrentPref(std::string_view name) const {
    const auto* member = std::ranges::find(Constants::kCast, name, &Constants::CastMember::prefab);
    const std::string key = member == Constants::kCast.end() ? "" : member->portraitKey;
    // A character made again is not noted, so its place is not celebrated twice.
    if (!PortraitHandler::IsPlaceFilled(key)) CharacterDataHandler::Instance()->SetCurrentPref(key);
}

}  // namespace ringlets
