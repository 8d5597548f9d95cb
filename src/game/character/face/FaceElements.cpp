/*
 * Changes the alpha of face sprites in small steps. The calls that take a point first test its
 * distance from the owner, and a call that lands moves the alpha by one step, so the result
 * depends on how often a tool calls. Dirt works the other way round: an event sets it to full
 * alpha at once, and the removal calls then fade it.
 */
#include "game/character/face/FaceElements.h"

#include "game/common/EventGame.h"

namespace ringlets {

namespace {

// Alpha for each call.
constexpr float REMOVAL_STEP = 0.05f;
constexpr float kBlushStep = 0.1f;
constexpr float ADD_STEP = 0.2f;

}  // namespace

void SingleFaceElement::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("sRender", sRender);
}

void SingleFaceElement::DirectRemove() {
    Fade(sRender);
}

bool SingleFaceElement::CheckAndRemove(float reach, float x, float y) {
    if (!IsWithin(reach, {x, y})) return false;
    DirectRemove();
    return true;
}

void SingleFaceElement::Strengthen(float step) {
    if (sRender->color.a < 1) sRender->color.a += step;
}

void SingleFaceElement::Fade(const Ref<SpriteRenderer>& renderer) {
    // An unset renderer is skipped, which lets DirtyFaceElement pass its optional sprite without a
    // check.
    if (renderer && renderer->color.a > 0) renderer->color.a -= REMOVAL_STEP;
}

void CheekElement::AddAlpha(float reach, float x, float y) {
    if (IsWithin(reach, {x, y})) Strengthen(kBlushStep);
}

void LipElement::AddAlpha(float reach, float x, float y, const Color& colour) {
    if (!IsWithin(reach, {x, y})) return;
    // The new colour keeps the alpha reached so far, so a change of lipstick recolours the lips
    // without starting their coverage again.
    sRender->color = colour.WithAlpha(sRender->color.a);
    Strengthen(ADD_STEP);
}

void DirtyFaceElement::Describe(Fields& fields) {
    SingleFaceElement::Describe(fields);
    fields("sRender2", sRender2);
    fields("sRenderSpecial", sRenderSpecial);
}

void DirtyFaceElement::Register() {
    Listen(EventGame::evMakeHairDirty, EventGame::evLightningBoltOn);
}

void DirtyFaceElement::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventGame::evMakeHairDirty) SetAfterCannon();
    if (event == EventGame::evLightningBoltOn) SetAfterBolt();
}

// CheckAndRemove calls this virtual method, so a tool within reach fades all three sprites
// together.
void DirtyFaceElement::DirectRemove() {
    SingleFaceElement::DirectRemove();
    Fade(sRender2);
    Fade(sRenderSpecial);
}

}  // namespace ringlets
