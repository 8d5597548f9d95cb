/*
 * Lets a finger pick a shade from overlapping cards and posts it as a gradient. While the finger
 * moves, each card beneath it posts its own candidate, and `Supersedes` lets a listener settle on
 * one. The lift asks the deck to fold, then the cards under the finger post their last colour and
 * the end of the picking. The gate hears of the lift at the end of the frame.
 */
#include "game/tools/color/ColorCard.h"

#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/buttons/ButtonTool.h"
#include "game/tools/color/ColorDeck.h"
#include "game/tools/color/ColorTools.h"

namespace ringlets {

namespace {

constexpr std::string_view kSmallBrushButton = "PennelloPiccolo";
// Compared with a squared distance, so the finger may have strayed by less than 1e-5 pixels: in
// effect it must not have moved.
constexpr float kTapTolerance = 1e-10f;  // square pixels

}  // namespace

void ColorCardData::Set(const MyTouch& touch, const Ref<ColorCard>& card, Gradient gradient, bool special) {
    Touch = touch;
    Card = card;
    NewGradient = std::move(gradient);
    isSpecial = special;
}

bool ColorCardData::Supersedes(const Ref<ColorCard>& current) const {
    // Priority counts only while the finger still lies on the current card. There a card of
    // priority 3 replaces one of priority 2, and an equal priority leaves the current card in
    // place.
    return !current || current == Card || !current->isTouchInsideWithRay(Touch) ||
           Card->GetPriority() > current->GetPriority();
}

void ColorCard::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("ColorGradient", ColorGradient);
    fields("CardCode", CardCode);
    fields("ParentDeck", ParentDeck);
    fields("bottomShade", bottomShade);
    fields("topShade", topShade);
}

void ColorCard::OnFirstFrame() {
    TouchParent::OnFirstFrame();
    sRender = GetComponent<SpriteRenderer>();
    if (const auto button = FindObject(kSmallBrushButton)) brushTool = button->GetComponent<ButtonTool>();
    if (!ParentDeck) ParentDeck = Owner().GetComponentInParent<ColorDeck>();
    if (bottomShade) bottomShade->color = ColorGradient.Evaluate(0);
    if (topShade) topShade->color = ColorGradient.Evaluate(1);
}

bool ColorCard::TouchBegan(const MyTouch& t) {
    initialTouch = t;
    return ParentDeck->IsActive() && Evaluate();
}

void ColorCard::TouchMoved(const MyTouch& t) {
    if (sRender->Enabled() && isTouchInsideWithRay(t)) ChangeColorSelected(t);
}

void ColorCard::TouchEnded(const MyTouch& t) {
    Post(EventGame::evResetCards, {}, this);
    if (Owner().ActiveInHierarchy()) Start(SkippingUnicorn());
    // Each card that took the finger gets this far, but only those under it go on to post a
    // colour.
    if (!isTouchInsideWithRay(t)) return;

    if (IsTap(t)) {
        // A tap gives the shade at the top of the card, wherever on the card it fell.
        CreateGradient(t, 1, EventGame::evGradientMoved);
    } else {
        ChangeColorSelected(t);
    }
    Post(EventGame::evGradientEnded);
    // Without a colour tool in the scene the picked colour would have nothing to apply it, so the
    // small brush is selected.
    if (brushTool && !FindComponent<ColorTool>()) brushTool->InstantiateMe(true);
}

bool ColorCard::IsTap(const MyTouch& t) const {
    return SquaredLength(t.position - initialTouch.position) < kTapTolerance;
}

// Measured along the card, which leans in its fan and grows as that opens.
void ColorCard::ChangeColorSelected(const MyTouch& touch) {
    const Bounds card = sRender->LocalBounds();
    // In the card's own space its lean and size drop out. With bounds from -2 to 2, a height of 1
    // gives position 0.75.
    const float height = Owner().InverseTransformPoint(WorldPoint(touch)).y;
    CreateGradient(touch, InverseLerp(card.min.y, card.max.y, height), EventGame::evGradientMoved);
}

void ColorCard::CreateGradient(const MyTouch& touch, float pos, const EventBase& eventBase) {
    const Color picked = ColorGradient.Evaluate(pos);
    // Both colour keys are equal, so only the alpha changes along the gradient: 1 at the start,
    // 0.5 halfway, 0 at the end.
    const Gradient fading{.colors = {{0, picked}, {1, picked}}, .alphas = {{0, 1}, {1, 0}}};
    data.Set(touch, this, fading, false);
    Post(eventBase, CardCode, this, data);
}

// The gate must not open before every card has seen the finger lift.
Routine ColorCard::SkippingUnicorn() {
    co_await EndOfFrame{};
    Post(EventGame::evTouchToolEnded);
}

void SpecialColorCard::Describe(Fields& fields) {
    ColorCard::Describe(fields);
    fields("ImageToSet", ImageToSet);
}

// The position is ignored: a tap and a slide both give the same whole gradient.
void SpecialColorCard::CreateGradient(const MyTouch& touch, float, const EventBase& eventBase) {
    data.Set(touch, this, ColorGradient, true);
    data.SetSprite(ImageToSet);
    Post(eventBase, CardCode, this, data);
}

}  // namespace ringlets
