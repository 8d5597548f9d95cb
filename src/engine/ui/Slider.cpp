/*
 * Turns a pointer position into a value, and the value into anchors for two parts. A press is
 * handled as a drag, so both reach SetValue by way of OnDrag. The parts are not moved there but in
 * OnLateUpdate, which reads the value afresh, so one set by code or content shows as well.
 */
#include "engine/ui/Slider.h"

#include <utility>

namespace ringlets {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("vertical", vertical);
    fields("fill", fill);
    fields("handle", handle);
}

void Slider::OnLateUpdate() {
    Selectable::OnLateUpdate();
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) Span(*fill, 0, fraction);
    if (handle) Span(*handle, fraction, fraction);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& track = handle ? RectTransform::Of(*handle->Owner().Parent()) : Rectangle();
    const Rect rect = track.LocalRect();
    const Axis axis = Direction();
    const float fraction =
        InverseLerp(rect.Min()[axis], rect.Max()[axis], track.ScreenToLocal(event.position)[axis]);
    // With a range of 10 to 20, a pointer a quarter along the track asks for 12.5.
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::SetValue(float wanted) {
    const float held = std::max(minValue, std::min(wanted, maxValue));
    // Stored before the signal, so a handler that calls Value() reads the new number. Repeating
    // the held value raises nothing.
    if (std::exchange(value, held) != held) ValueChanged.Raise(held);
}

void Slider::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[Direction()] = from;
    max[Direction()] = to;
    part.SetAnchors(min, max);
}

}  // namespace ringlets
