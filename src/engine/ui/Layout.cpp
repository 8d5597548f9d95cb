/*
 * Measures objects and lays out everything below one of them, an axis at a time. `RebuildLayout`
 * gathers the components and passes them to `RebuildAlong` for each axis, where fitters size their
 * own object from `WantedSize` and groups arrange their members. `LayoutGroup` holds the shared
 * steps of choosing, aligning and placing those members. A flag in the app state tells whether a
 * rebuild is running.
 */
#include "engine/ui/Layout.h"

#include <utility>

#include "engine/core/AppState.h"

namespace ringlets {

namespace {

struct LayoutState {
    bool isRebuilding = false;
};

void RebuildAlong(const std::vector<Ref<UiComponent>>& components, Axis axis) {
    for (const auto& component : components) {
        if (!component->Enabled()) continue;
        if (const auto fitter = component.As<ContentSizeFitter>()) fitter->Fit(axis);
        if (const auto group = component.As<LayoutGroup>()) {
            // The group needs its final size, wherever the fitter stands among the components.
            const auto fitter = group->Owner().GetComponent<ContentSizeFitter>();
            if (fitter && fitter->Enabled()) fitter->Fit(axis);
            group->Arrange(axis);
        }
    }
}

}  // namespace

// Takes the largest value that the enabled sources report for each part of the size, then lets an
// enabled `LayoutElement` override the parts.
LayoutSize WantedSize(const SceneObject& object, Axis axis) {
    LayoutSize size{0, 0, 0};
    for (const auto& source : object.GetComponents<ILayoutSource>()) {
        if (!source.As<Component>()->Enabled()) continue;
        const LayoutSize own = source->LayoutAlong(axis);
        size = {std::max(size.min, own.min), std::max(size.preferred, own.preferred),
                std::max(size.flexible, own.flexible)};
    }
    if (const auto element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const LayoutSize own = element->Along(axis);
        // A negative value leaves the sources' result alone. Zero is a real override and can
        // shrink it.
        if (own.min >= 0) size.min = own.min;
        if (own.preferred >= 0) size.preferred = own.preferred;
        if (own.flexible >= 0) size.flexible = own.flexible;
    }
    // Done after the overrides, which can lift the minimum above the preferred size: a minimum of
    // 80 over a preferred 50 gives 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void RebuildLayout(SceneObject& object) {
    bool& isRebuilding = AppState<LayoutState>().isRebuilding;
    const bool wasRebuilding = std::exchange(isRebuilding, true);
    RectTransform::Of(object).Refresh();
    // Widths come first, since the height of a text depends on its width.
    const auto components = object.GetComponentsInChildren<UiComponent>();
    RebuildAlong(components, kHorizontal);
    RebuildAlong(components, kVertical);
    // Restores the earlier value instead of false, so a rebuild nested in another does not clear
    // the flag while the outer one still runs.
    isRebuilding = wasRebuilding;
}

bool IsRebuildingLayout() {
    return AppState<LayoutState>().isRebuilding;
}

void LayoutElement::Describe(Fields& fields) {
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
    fields("ignoreLayout", ignoreLayout);
}

LayoutSize LayoutElement::Along(Axis axis) const {
    return axis == kHorizontal ? LayoutSize{minWidth, preferredWidth, flexibleWidth}
                               : LayoutSize{minHeight, preferredHeight, flexibleHeight};
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void ContentSizeFitter::Fit(Axis axis) {
    if (axis == kHorizontal ? horizontal : vertical)
        Rectangle().SetSize(axis, WantedSize(Owner(), axis).preferred);
}

void FieldType<Padding>::Read(const Json& json, Padding& padding, Linker&) {
    const auto sides = ReadValue<Vec4>(json);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Owner().Children()) {
        const auto element = child->GetComponent<LayoutElement>();
        // Tests the child's own switch and not the whole hierarchy, so a group under an inactive
        // parent still finds its members.
        if (child->ActiveSelf() && !(element && element->ignoreLayout))
            members.push_back(&RectTransform::Of(*child));
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Vec2 alignment = AlignmentPoint(childAlignment);
    const float spare = InnerLength(axis) - length;
    // With 100 to spare and a padding of 10, centred content starts at 60. Vertical starts count
    // down from the top while the alignment point counts up from the bottom, hence `1 -
    // alignment.y`: content aligned to the top starts right at the padding.
    return axis == kHorizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float length) {
    const Vec2 topLeft = AlignmentPoint(Alignment::TopLeft);
    // With both anchors in the parent's top left corner, the anchored position is a plain offset
    // from that corner.
    member.SetAnchors(topLeft, topLeft);
    member.SetSize(axis, length);
    Vec2 position = member.AnchoredPosition();
    const Vec2 pivot = member.Pivot();
    // `start` is where the near edge goes, but the position is that of the pivot. For start 10,
    // length 40 and a pivot of 0.5, x becomes 30 and y becomes -30, as y grows upwards. The other
    // axis is written back as it was read.
    position[axis] = axis == kHorizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
    member.SetAnchoredPosition(position);
}

}  // namespace ringlets
