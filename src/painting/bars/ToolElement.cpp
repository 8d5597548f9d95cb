/*
 * Announces a chosen tool's brush and moves its button between a resting place and a raised one.
 * SendEvent raises the signal, the tool bar's handler answers with Selected, or Deselected for the
 * tool before, and each of these replaces the journey under way. While selected, the tool also
 * sounds whenever a touch on the painter begins.
 */
#include "painting/bars/ToolElement.h"

namespace ringlets {

namespace {

constexpr int kTouchClip = 1;
constexpr float kArrivalDistance = 0.01f;  // world units
constexpr float kSelectedGrowth = 0.1f;

bool HasArrived(Vec2 position, Vec2 goal) {
    const Vec2 distance = glm::abs(position - goal);
    return std::max(distance.x, distance.y) < kArrivalDistance;
}

}  // namespace

void ToolElement::Describe(Fields& fields) {
    ButtonPaint::Describe(fields);
    fields("brush", Brush);
    fields("_speed", _speed);
    fields("Destination", Destination);
}

void ToolElement::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventBase::PainterTouchBegan && IsSelected()) Player->PlayClip(kTouchClip);
}

void ToolElement::SendEvent(bool def) {
    if (HasBeenDefaultSelected(def)) return;
    // Has to come before the signal, whose handler selects this tool: afterwards the test would
    // fail and the clip stay silent.
    if (!IsSelected()) Player->PlayClip(Brush->BrushSelectionClip);
    OnBrushSelected().Raise(Brush, *this);
}

void ToolElement::Deselected() {
    ButtonPaint::Deselected();
    Stop(travel);
    // Before the first selection there is no stored resting place to go back to.
    if (_oneTimeSet) travel = Start(Travel(false));
}

void ToolElement::Selected() {
    ButtonPaint::Selected();
    // Stored at the first selection only, because a later one may catch the button halfway through
    // a journey.
    if (!std::exchange(_oneTimeSet, true)) {
        _outPosition = Owner().Position2D();
        _initialScale = Owner().LocalScale().x;
    }
    Stop(travel);
    travel = Start(Travel(true));
}

Routine ToolElement::Travel(bool isRising) {
    const Vec2 raised = Destination->Position2D();
    const Vec2 from = isRising ? _outPosition : raised, to = isRising ? raised : _outPosition;
    const float finalScale = _initialScale + (isRising ? kSelectedGrowth : 0);
    // At a speed of 5 and frames of 0.02 seconds, `t` grows by 0.1 a frame, so the trip takes
    // about ten. The scale has just 0.1 to cover at the same step and is done well before arrival
    // ends the loop.
    for (float t = 0; !HasArrived(Owner().Position2D(), to); co_await NextFrame{}) {
        const float step = DeltaTime() * _speed;
        Owner().SetPosition({Lerp(from, to, t += step), 0});
        // Held to its goal, or one slow frame would leave the button huge or tiny.
        const float scale = MoveTowards(Owner().LocalScale().x, finalScale, step);
        Owner().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace ringlets
