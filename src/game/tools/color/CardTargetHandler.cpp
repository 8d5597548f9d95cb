/*
 * Keeps a cursor at the finger's place on the chosen card and tints it with the colour picked
 * there. Each candidate that a card posts is accepted or dropped by comparing it with the last
 * accepted one, which is stored and used again when the picking ends.
 */
#include "game/tools/color/CardTargetHandler.h"

#include "engine/render/SpriteRenderer.h"

namespace ringlets {

namespace {

constexpr float kSpecialSample = 0.5f;
constexpr float kSpecialAlpha = 0.8f;
constexpr float kPlainSample = 0.3f;  // a plain colour fades along its gradient, which leaves alpha 0.7

}  // namespace

void CardTargetHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Container", Container);
}

void CardTargetHandler::Register() {
    Listen(EventGame::evGradientMoved, EventGame::evGradientEnded);
}

void CardTargetHandler::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                const Param& param) {
    if (event == EventGame::evGradientEnded) return SetTargetColorEnd();
    const auto* data = param.TryGet<ColorCardData>();
    // Several overlapping cards can post for the same finger. The first candidate passes because
    // no card is stored yet.
    if (!data || !data->Supersedes(newData.GetCard())) return;
    newData = *data;
    SetTargetColor();
}

void CardTargetHandler::SetTargetColor() {
    Container->SetPosition2D(newData.GetCard()->WorldPoint(newData.GetTouch()));
    const Gradient& gradient = newData.GetGradient();
    // A special card shows the middle of its gradient at a fixed alpha of 0.8.
    ShowBigCursor(newData.IsSpecial() ? gradient.Evaluate(kSpecialSample).WithAlpha(kSpecialAlpha)
                                      : gradient.Evaluate(kPlainSample));
}

void CardTargetHandler::SetTargetColorEnd() {
    const auto& card = newData.GetCard();
    // The card is null if the picking ends before a candidate was accepted.
    if (card && card->IsTap(newData.GetTouch())) Container->SetPosition(card->GetCardMinPosition());
    ShowBigCursor(kClear);
}

void CardTargetHandler::ShowBigCursor(Color color) {
    Container->Child(0).GetComponent<SpriteRenderer>()->color = color;
    Container->Child(1).SetActive(false);
}

}  // namespace ringlets
