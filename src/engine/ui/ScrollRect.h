#pragma once

#include <optional>
#include <vector>

#include "engine/scene/MethodCall.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace ringlets {

/// Lets a finger slide `content` about in a viewport. Add a `RectMask` to hide what sticks out, and
/// an `Image`, clear if need be, so that the gaps can be dragged too.
class ScrollRect : public UiComponent, public IDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnPotentialDrag(const PointerEvent& event) override { velocity = Vec2{0}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    RectTransform& Viewport() const { return viewport ? *viewport : Rectangle(); }
    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float value);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the speed that is left after a second
    Vec2 velocity{0};                 // canvas units a second

    /// Whenever the content has moved, by a finger or by code; with the normalised position.
    Signal<Vec2> ValueChanged;

protected:
    /// The content's anchored position when the drag began. Move it with the content to avoid a jump.
    Vec2 contentStartPosition{0};

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    Rect ContentBounds() const;
    /// The way back into the viewport for the content, were it at `position`.
    Vec2 Correction(Vec2 position) const;
    void Glide(float seconds);
    void ReportMove();

    std::vector<MethodCall> onValueChanged;
    std::optional<int> draggingPointer;
    Vec2 pointerStart{0};
    Vec2 lastPosition{0};
    Vec2 lastDragMove{0};
};

}  // namespace ringlets
