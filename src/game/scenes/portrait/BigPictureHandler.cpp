/*
 * Draws the great portrait on the first frame. Places filled earlier light at once; a place just
 * earned is recorded as filled, then lit after a delay, together with two sounds.
 */
#include "game/scenes/portrait/BigPictureHandler.h"

#include "game/character/save/CharacterDataHandler.h"
#include "game/scenes/portrait/PortraitProgress.h"

namespace ringlets {

namespace {

constexpr float kLightingDelay = 1.5f;  // seconds
constexpr float kChimeVolume = 0.6f;

}  // namespace

void SquarePaintingElement::Describe(Fields& fields) {
    fields("animator", animator);
    fields("Pref", Pref);
}

void BigPictureHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("listaSlot", listaSlot);
    fields("newCharacter", newCharacter);
    fields("newCharPortrait", newCharPortrait);
}

void BigPictureHandler::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    DrawFaces();
}

void BigPictureHandler::DrawFaces() {
    const std::string earned = CharacterDataHandler::Instance()->GetCurrentPref();
    if (!earned.empty()) {
        // The loop below runs before the delay ends, so `newPlace` is set by the time the callback
        // reads it.
        After(kLightingDelay, [this] { ShowNewCompletedCharacter(); });
        PortraitHandler::FillPlace(earned);
        // Forgotten once recorded, so the next visit shows this place as an ordinary filled one.
        CharacterDataHandler::Instance()->FlushCurrentPref();
    }
    for (const auto& [animator, key] : listaSlot) {
        // Tested first because `FillPlace` has already marked the earned place; the other branch
        // would light it at once, without the fade.
        if (key == earned) {
            newPlace = animator;
        } else if (PortraitHandler::IsPlaceFilled(key)) {
            animator->SetTrigger("enable_without_fade");
        }
    }
}

void BigPictureHandler::ShowNewCompletedCharacter() {
    newCharacter->PlaySound();
    newCharPortrait->GetInstance().SetVolume(kChimeVolume);
    newCharPortrait->PlaySound();
    // Stays empty when no slot has the earned key; the sounds play all the same.
    if (newPlace) newPlace->SetTrigger("enable_with_fade");
}

}  // namespace ringlets
