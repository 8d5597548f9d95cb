#pragma once

#include "engine/ui/Layout.h"

namespace ringlets {

/// Lines its children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize LayoutAlong(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0;
    /// Whether children get the size that they ask for, in place of keeping their own.
    bool controlWidth = false, controlHeight = false;
    /// Whether children share out the room that is left.
    bool expandWidth = false, expandHeight = false;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction{direction} {}

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    LayoutSize MemberSize(const RectTransform& member, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
};

/// A row.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup{kHorizontal} {}
};

/// A column.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup{kVertical} {}
};

/// Fills rows of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize LayoutAlong(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit

private:
    int ColumnCount() const;
    Vec2 CellsSize(int count) const;
};

}  // namespace ringlets
