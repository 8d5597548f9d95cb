#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"

namespace ringlets {

/// The part of its parent that a rectangle holds on to, as fractions from the bottom left.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

/// An `Alignment`'s name, "Fill", "FillTop", "FillBottom", "FillLeft", "FillRight", [x, y], or
/// [min x, min y, max x, max y].
template <>
struct FieldType<Anchors> {
    static void Read(const Json& json, Anchors& anchors, Linker&);
};

/// Gives its object a rectangle, placed and sized against its parent's. It drives the object's local x
/// and y; moving the object directly works too, and shows in the anchored position.
class RectTransform final : public Component {
public:
    static constexpr int kOrder = -900;

    /// The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;
    void OnCreate() override { Refresh(); }
    void OnParentChanged() override;

    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the real size on one axis, keeping the anchors.
    void SetSize(Axis axis, float size);

    Vec2 Size() const;
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around this one in the space of another object.
    Rect RectIn(const SceneObject& space) const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// Through the camera of its canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 ScreenCenter() const;

    /// Places this rectangle and those below it. Setters do so, and every canvas does once a frame.
    void Refresh();

    Signal<> SizeChanged;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void TakeDirectMove();
    void Place();
    void Change(Vec2& property, Vec2 value);

    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 placedAt{0};  // the local position as last seen; any difference is a direct move
    Vec2 lastSize{0};
    mutable Ref<RectTransform> parentRectangle;
};

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    RectTransform& Rectangle() const;

private:
    mutable Ref<RectTransform> ownRectangle;
};

}  // namespace ringlets
