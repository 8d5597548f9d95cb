/*
 * Dims a chosen swatch and posts its gradient. A touch and the palette's delayed first choice both
 * end in the same selection method.
 */
#include "game/tools/color/Palette.h"

#include "engine/render/SpriteRenderer.h"

namespace ringlets {

namespace {

constexpr float kSelectedAlpha = 0.3f;
constexpr float kFirstChoiceDelay = 2;  // seconds

}  // namespace

void SpecialGradientColor::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("gradient", gradient);
}

bool SpecialGradientColor::BeganActions(const MyTouch& t) {
    if (!isTouchInsideWithRay(t) || !Evaluate()) return false;
    ColorSelection();
    return true;
}

void SpecialGradientColor::Selected() {
    // Only the alpha changes, so the swatch keeps its hue.
    GetComponent<SpriteRenderer>()->color.a = kSelectedAlpha;
}

void SpecialGradientColor::Deselected() {
    GetComponent<SpriteRenderer>()->color.a = 1;
}

void SpecialGradientColor::ColorSelection() {
    Selected();
    Post(EventGame::evGradientMoved, {}, this, gradient);
}

void Palette::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // By then the palette needs a first child that carries a swatch.
    After(kFirstChoiceDelay, [this] { InitializeColor(); });
}

}  // namespace ringlets
