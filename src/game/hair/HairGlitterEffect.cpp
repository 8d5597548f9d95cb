/*
 * Two events swap a strand's material for the glittering one and back. currentMaterial holds the
 * strand's own material meanwhile and doubles as the flag that the glitter is on.
 */
#include "game/hair/HairGlitterEffect.h"

#include "engine/render/RenderFields.h"

#include "game/common/EventGame.h"

namespace ringlets {

void HairGlitterEffect::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("GlitterMat", GlitterMat);
}

void HairGlitterEffect::OnCreate() {
    OrluxBehaviour::OnCreate();
    mRender = GetComponent<MeshRenderer>();
}

void HairGlitterEffect::Register() {
    Listen(EventGame::evActivateGlitter, EventGame::evStopGlitter);
}

void HairGlitterEffect::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    event == EventGame::evActivateGlitter ? SwapMaterial() : ResetMaterial();
}

void HairGlitterEffect::SwapMaterial() {
    // A second swap would put the glitter material aside as the strand's own and lose the real
    // one.
    if (IsGlitter()) return;
    currentMaterial = mRender->OwnMaterial();
    mRender->SetMaterial(GlitterMat);
    mRender->OwnMaterial()->SetMainTexture(currentMaterial->MainTexture());
}

void HairGlitterEffect::ResetMaterial() {
    // The exchange empties currentMaterial, which also turns IsGlitter off.
    if (IsGlitter()) mRender->SetMaterial(std::exchange(currentMaterial, nullptr));
}

void HairGlitterEffect::SetBothTexture(const std::shared_ptr<Texture>& tex) {
    mRender->OwnMaterial()->SetMainTexture(tex);
    // Otherwise the old texture would come back when the glitter stops.
    if (currentMaterial) currentMaterial->SetMainTexture(tex);
}

}  // namespace ringlets
