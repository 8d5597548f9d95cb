/*
 * Sizes and places the children of rows, columns and grids, one axis at a time. LayoutAlong tells
 * how much room the group asks for, and Arrange hands out the room that it really got; both take
 * their numbers from MemberSize or CellsSize, so the two agree. A grid's rows follow from its
 * current width, so the width has to be settled before the height is asked for or arranged.
 */
#include "engine/ui/LayoutGroups.h"

namespace ringlets {

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlWidth", controlWidth);
    fields("controlHeight", controlHeight);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

LayoutSize LinearLayoutGroup::MemberSize(const RectTransform& member, Axis axis) const {
    const float own = member.SizeDelta()[axis];
    // An uncontrolled child asks for its size delta as both minimum and preferred, so its own
    // length neither shrinks nor grows.
    LayoutSize size = Controls(axis) ? WantedSize(member.Owner(), axis) : LayoutSize{own, own, 0};
    if (axis == kHorizontal ? expandWidth : expandHeight) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::LayoutAlong(Axis axis) const {
    const auto members = Members();
    const auto join = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
    LayoutSize total{0, 0, 0};
    for (const RectTransform* member : members) {
        const LayoutSize size = MemberSize(*member, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred),
                 join(total.flexible, size.flexible)};
    }
    // The empty check matters because size() is unsigned and would wrap below zero. Three children
    // of 50 with spacing 10 and padding 5 at both ends ask for 150 + 20 + 10 = 180.
    const float gaps =
        axis == direction && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    const float fixed = gaps + padding.Total()[axis];
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeAlong() {
    const LayoutSize total = LayoutAlong(direction);
    // The whole rectangle and not InnerLength, because the totals already include padding and
    // gaps.
    const float room = Rectangle().Size()[direction];
    const float fulfilment = InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(room - total.preferred, 0.0f);
    const float share = total.flexible > 0 ? spare / total.flexible : 0;

    float start = AlignedStart(direction, InnerLength(direction) - (share > 0 ? 0 : spare));
    for (RectTransform* member : Members()) {
        const LayoutSize size = MemberSize(*member, direction);
        // With preferred 50, flexible 1 and a share of 20 the cell is 70; a child that keeps its
        // own 50 is centred in it, 10 in.
        const float cell = Lerp(size.min, size.preferred, fulfilment) + size.flexible * share;
        const float length = Controls(direction) ? cell : size.preferred;
        PlaceMember(*member, direction, start + (cell - length) / 2, length);
        start += cell + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = InnerLength(axis);
    for (RectTransform* member : Members()) {
        const LayoutSize size = MemberSize(*member, axis);
        const float wanted = Controls(axis) && size.flexible > 0 ? room : std::min(size.preferred, room);
        // The minimum wins over the room: an uncontrolled child of 100 in a room of 80 stays 100
        // and sticks out.
        const float length = std::max(wanted, size.min);
        PlaceMember(*member, axis, AlignedStart(axis, length), length);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

int GridLayoutGroup::ColumnCount() const {
    constexpr float kRoundingSlack = 0.001f;
    if (columns > 0) return columns;
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3.
    return std::max(
        1, ToInt((InnerLength(kHorizontal) + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayoutGroup::CellsSize(int count) const {
    const int perRow = ColumnCount();
    // Rows round up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 cells{std::min(count, perRow), (count + perRow - 1) / perRow};
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f);
}

LayoutSize GridLayoutGroup::LayoutAlong(Axis axis) const {
    const float length = (CellsSize(static_cast<int>(Members().size())) + padding.Total())[axis];
    // Free columns can wrap down to a single one, which sets the least width.
    const bool canNarrow = axis == kHorizontal && columns <= 0;
    return {canNarrow ? cellSize.x + padding.Total().x : length, length};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const auto members = Members();
    const int perRow = ColumnCount();
    const float start = AlignedStart(axis, CellsSize(static_cast<int>(members.size()))[axis]);
    for (int i = 0; RectTransform * member : members) {
        const Vec2 offset = Vec2{i % perRow, i / perRow} * (cellSize + spacing);
        PlaceMember(*member, axis, start + offset[axis], cellSize[axis]);
        ++i;
    }
}

}  // namespace ringlets
