#pragma once

#include "painting/bars/ButtonPaint.h"
#include "painting/canvas/OrluxBrush.h"

namespace ringlets {

/// A button of the tool bar. Selected, it moves to `Destination` and grows a little.
class ToolElement final : public ButtonPaint, public IListener {
public:
    using BrushSignal = Signal<Ref<OrluxBrush>, ButtonPaint&>;
    static BrushSignal& OnBrushSelected() { return AppState<BrushSignal>(); }

    void Describe(Fields& fields) override;
    void Register() override { Listen(EventBase::PainterTouchBegan); }
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;
    void SendEvent(bool def) override;
    void Deselected() override;
    void Selected() override;

    Ref<OrluxBrush> Brush;

private:
    /// Goes to `Destination`, or back to its resting place.
    Routine Travel(bool isRising);

    float _speed = 5;  // journeys a second
    Ref<SceneObject> Destination;

    RoutineHandle travel;
    bool _oneTimeSet = false;
    float _initialScale = 1;
    Vec2 _outPosition{0};
};

}  // namespace ringlets
