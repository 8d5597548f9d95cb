/*
 * Tweens a bar between an inside place, taken from a destination object, and an outside place
 * worked out from the bar's size. Events flip `barInside` and start a slide, and the end of a
 * slide in chooses the default button.
 */
#include "painting/bars/ButtonPaintBarMover.h"

#include "engine/animation/Tweens.h"

namespace ringlets {

namespace {

constexpr float kToolBarOverhang = 80;  // canvas units

}  // namespace

void ButtonPaintBarMover::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("_type", _type);
    fields("animationDuration", animationDuration);
    fields("animationDestination", animationDestination);
    fields("DefaultSelected", DefaultSelected);
}

void ButtonPaintBarMover::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    const Vec2 size = Bar().Size();
    // Half of this is the outside x: a tool bar 480 wide gives 400, and so 200.
    barWidth = _type == PaintBarHandler::enBarType::TOOLS ? size.x - kToolBarOverhang : size.y;
}

void ButtonPaintBarMover::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                  const Param& param) {
    const auto* type = param.TryGet<PaintBarHandler::enBarType>();
    const bool isCalledIn = event == EventBase::MoveBarIn;
    // The bar starts outside, so a MoveBarOut before the first MoveBarIn does nothing.
    if ((type && *type != _type) || isCalledIn == barInside) return;
    barInside = isCalledIn;
    if (barInside) {
        SlideTo(animationDestination->AnchoredPosition());
        // Runs after each completed slide in; HasBeenDefaultSelected is what keeps later ones from
        // overriding the player's choice.
        slide.OnComplete([this] { SelectDefault(); });
    } else {
        SlideTo({barWidth * 0.5f, Bar().AnchoredPosition().y});
    }
}

void ButtonPaintBarMover::SlideTo(Vec2 anchoredPosition) {
    // A slide still running would go on writing the same position as the new one.
    slide.Kill();
    slide = TweenTo(Bar(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                    anchoredPosition, animationDuration);
}

void ButtonPaintBarMover::SelectDefault() {
    if (DefaultSelected) DefaultSelected->SendEvent(true);
}

}  // namespace ringlets
