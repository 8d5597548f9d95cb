/*
 * Small components that react to events of the makeover. The start of play shows a mannequin,
 * evFRegister has the character's touch objects and hair points registered, and the glitter event
 * plays particles. ColorBrush listens to no event: its colour is set by a direct call.
 */
#include "game/scenes/makeover/MakeoverHelpers.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/touch/InputManager.h"
#include "framework/touch/TouchObject2D.h"
#include "game/character/save/CharacterSerializer.h"
#include "game/common/EventGame.h"
#include "game/hair/HairDrag.h"
#include "game/hair/HairHead.h"

namespace ringlets {

void RegistrationForcer::Register() {
    Listen(EventGame::evFRegister);
}

void RegistrationForcer::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    const auto character = FindComponent<CharacterSerializer>();
    if (!character) return;
    for (const auto& touchable : character->Owner().GetComponentsInChildren<TouchObject2D>()) {
        // Objects that are not live are skipped, and so are those the input manager already holds,
        // so none of them is registered twice.
        if (touchable->IsLive() && !InputManager::Instance()->Holds(touchable)) touchable->ForceRegister();
    }
    for (const auto& point : character->Owner().GetComponentsInChildren<HairDrag>()) {
        if (!point->IsRegistered()) point->ForceRegister();
    }
}

void SwitchManichino::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ManichinoBaffi", ManichinoBaffi);
    fields("ManichinoBarba", ManichinoBarba);
}

void SwitchManichino::Register() {
    Listen(EventGame::evStart);
}

// A HairHeadAnimal in the scene selects ManichinoBarba, its absence ManichinoBaffi. The other one
// is left as it is, not switched off.
void SwitchManichino::SetManichino() {
    (FindComponent<HairHeadAnimal>() ? ManichinoBarba : ManichinoBaffi)->SetActive(true);
}

void ActivatedGlitter::Register() {
    Listen(EventGame::evSpecialToolGlitter);
}

void ActivatedGlitter::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    GetComponent<ParticleSystem>()->Play();
}

void ColorBrush::Describe(Fields& fields) {
    fields("StarterColor", StarterColor);
    fields("Particles", Particles);
}

// The first frame calls this with StarterColor, which replaces a colour set before then.
void ColorBrush::ChangeColor(Color color) {
    for (const auto& particles : Particles) particles->startColor = color;
}

}  // namespace ringlets
