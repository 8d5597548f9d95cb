#pragma once

#include "engine/animation/Tween.h"
#include "painting/bars/PaintBarHandlers.h"

namespace ringlets {

/// Slides a bar in on `MoveBarIn` and out to the right on `MoveBarOut`, when the event names its type or
/// none.
class ButtonPaintBarMover final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override { Listen(EventBase::MoveBarIn, EventBase::MoveBarOut); }
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

private:
    RectTransform& Bar() const { return RectTransform::Of(Owner()); }
    void SlideTo(Vec2 anchoredPosition);
    void SelectDefault();

    PaintBarHandler::enBarType _type = PaintBarHandler::enBarType::TOOLS;
    float animationDuration = 1;  // seconds
    Ref<RectTransform> animationDestination;
    Ref<ButtonPaint> DefaultSelected;

    float barWidth = 0;
    bool barInside = false;
    Tween slide;
};

}  // namespace ringlets
