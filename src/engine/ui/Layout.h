#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace ringlets {

/// The room that something asks for along one axis. A negative member has no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of what is left over
};

/// A component that has a natural size.
class ILayoutSource {
public:
    virtual LayoutSize LayoutAlong(Axis axis) const = 0;

protected:
    ~ILayoutSource() = default;
};

/// What the object's components ask for together; a `LayoutElement` has the last word.
LayoutSize WantedSize(const SceneObject& object, Axis axis);

/// Lays out the object and all below it now. Every canvas does so once a frame, before drawing.
void RebuildLayout(SceneObject& object);
bool IsRebuildingLayout();

/// Overrides the size that its object asks of a layout group.
class LayoutElement final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    LayoutSize Along(Axis axis) const;

    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

/// Keeps its rectangle at its preferred size.
class ContentSizeFitter final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Fit(Axis axis);

    bool horizontal = false;
    bool vertical = true;
};

/// Space inside a rectangle's edges. In content: [left, bottom, right, top], or one number.
struct Padding {
    Vec2 Total() const { return {left + right, bottom + top}; }

    float left = 0, bottom = 0, right = 0, top = 0;
};

template <>
struct FieldType<Padding> {
    static void Read(const Json& json, Padding& padding, Linker&);
};

/// Places its active children, from the top left.
class LayoutGroup : public UiComponent, public ILayoutSource {
public:
    void Describe(Fields& fields) override;
    virtual void Arrange(Axis axis) = 0;

    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;

protected:
    std::vector<RectTransform*> Members() const;
    float InnerLength(Axis axis) const { return Rectangle().Size()[axis] - padding.Total()[axis]; }
    /// How far from the left or top edge something `length` long starts.
    float AlignedStart(Axis axis, float length) const;
    static void PlaceMember(RectTransform& member, Axis axis, float start, float length);
};

}  // namespace ringlets
