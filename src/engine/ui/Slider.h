#pragma once

#include "engine/ui/Selectable.h"

namespace ringlets {

/// A control that picks a number, growing to the right or upwards. The parents of `fill` and `handle`
/// are their tracks.
class Slider final : public Selectable, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// The value is held to the range.
    void SetValue(float wanted);

    float minValue = 0, maxValue = 1;
    Signal<float> ValueChanged;

private:
    Axis Direction() const { return vertical ? kVertical : kHorizontal; }
    void Span(RectTransform& part, float from, float to) const;

    float value = 0;
    bool vertical = false;
    Ref<RectTransform> fill, handle;
};

}  // namespace ringlets
