/*
 * Turns anchors, pivot, anchored position and size delta into the object's local position, and
 * works out sizes on demand from the parent's rectangle. Code may also move the object directly:
 * placedAt holds the local position as last seen, and any difference is folded into the anchored
 * position before something else is written. Setters pass through Change, which does that folding
 * and then places this rectangle alone or the whole tree below it.
 */
#include "engine/ui/RectTransform.h"

#include <limits>
#include <utility>

#include "engine/ui/Canvas.h"

namespace ringlets {

namespace {

/// Rounding alone must not move an object that was put in an exact place.
constexpr float kPlacementTolerance = 0.001f;

// Anchors that differ on an axis stretch along it: FillTop runs from (0, 1) to (1, 1), so it spans
// the width at the top edge.
constexpr std::pair<std::string_view, Anchors> kStretchedAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},     {"FillTop", {{0, 1}, {1, 1}}},   {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}}, {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void FieldType<Anchors>::Read(const Json& json, Anchors& anchors, Linker&) {
    if (json.is_array() && json.size() == 4) {
        const auto corners = ReadValue<Vec4>(json);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const auto& [name, stretched] : kStretchedAnchors) {
        if (name != AsString(json)) continue;
        anchors = stretched;
        return;
    }
    // An alignment or a single point sets both anchors alike, so the size delta is then the full
    // size.
    anchors.min = anchors.max =
        json.is_string() ? AlignmentPoint(ReadValue<Alignment>(json)) : ReadValue<Vec2>(json);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return *existing;
    RectTransform& added = *object.AddComponent<RectTransform>();
    // The size delta is still zero, so the size becomes exactly the parent's.
    added.SetAnchors(Vec2{0}, Vec2{1});
    return added;
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", anchors);
    fields("pivot", pivot);
    fields("position", anchoredPosition);
    fields("size", sizeDelta);
    // With placedAt left at zero, a copy standing at a copied local position would take all of it
    // for a direct move and add it to the anchored position again.
    fields("placedAt", placedAt);  // for copies, not for content
}

void RectTransform::OnParentChanged() {
    const Vec2 local = Owner().LocalPosition();
    // A changed local position means that the move to the new parent rewrote it, so the anchored
    // position is worked out afresh: local 60 with the new anchor point at 50 gives 10. Otherwise
    // the anchored position stays and Place moves the object to suit the new parent.
    const bool keptWorldPlacement = local != std::exchange(placedAt, local);
    if (keptWorldPlacement) anchoredPosition = local - AnchorPoint();
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Counts a direct move that has not been folded in yet: anchored 20, placed at 70 and now at
    // 75 gives 25.
    return anchoredPosition + (Vec2{Owner().LocalPosition()} - placedAt);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchors.min, min);
    Change(anchors.max, max);
}

void RectTransform::SetPivot(Vec2 value) {
    Change(pivot, value);
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(anchoredPosition, position);
}
void RectTransform::SetSizeDelta(Vec2 delta) {
    Change(sizeDelta, delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the position is derived from the new size delta. Offsets of 10
    // and 110 with pivot 0.5 give size delta 100 and position 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 delta = sizeDelta;
    // In a parent 400 wide with anchors from 0 to 1, a size of 300 needs a delta of -100.
    delta[axis] = size - ParentRect().Size()[axis] * (anchors.max - anchors.min)[axis];
    SetSizeDelta(delta);
}

Vec2 RectTransform::Size() const {
    // Joined anchors need no look at the parent; stretched ones ask it for its size, and so on up
    // the tree.
    return anchors.min == anchors.max ? sizeDelta
                                      : sizeDelta + ParentRect().Size() * (anchors.max - anchors.min);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Owner().TransformPoint({rect.Min() + rect.Size() * Vec2{x, y}, 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::RectIn(const SceneObject& space) const {
    Vec2 min{std::numeric_limits<float>::max()}, max = -min;
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 local = space.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return Rect::Between(min, max);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Vec3 scale = Owner().WorldScale();
    // A rectangle scaled to nothing has no inverse transform and contains no point.
    if (scale.x == 0 || scale.y == 0) return false;
    return LocalRect().Contains(Owner().InverseTransformPoint({point, Owner().Position().z}));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const auto canvas = Owner().GetComponentInParent<Canvas>(Search::All);
    const Vec2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
    return Owner().InverseTransformPoint({world, Owner().Position().z});
}

Vec2 RectTransform::ScreenCenter() const {
    const auto canvas = Owner().GetComponentInParent<Canvas>(Search::All);
    const Vec3 world = Owner().TransformPoint({LocalRect().Center(), 0});
    return canvas ? canvas->WorldToScreen(world) : Vec2{world};
}

void RectTransform::Refresh() {
    // By index and without a list: this runs on every frame, and placing may change the hierarchy.
    const auto placeTree = [](const auto& self, const SceneObject& object) -> void {
        // Parents are placed before their children, whose anchors depend on the parent's
        // rectangle. Objects without a rectangle are passed through, so those further down are
        // still reached.
        if (const auto rectangle = object.GetComponent<RectTransform>()) rectangle->Place();
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).ActiveSelf()) self(self, object.Child(i));
        }
    };
    placeTree(placeTree, Owner());
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return {};
    // The cached rectangle is looked up again when the object has a different parent. A parent
    // with a UiComponent is given a rectangle if it lacks one, but a template is left unchanged.
    if (!parentRectangle || parent != &parentRectangle->Owner()) {
        const bool needsOne = !parent->IsTemplate() && parent->GetComponent<UiComponent>();
        parentRectangle = needsOne ? Ref{&Of(*parent)} : parent->GetComponent<RectTransform>();
    }
    return parentRectangle ? parentRectangle->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent spanning -200 to 200 with anchors
    // 0 and 1, pivot 0.5 gives 0 and pivot 0 gives -200.
    return parent.Min() + parent.Size() * glm::mix(anchors.min, anchors.max, pivot);
}

void RectTransform::TakeDirectMove() {
    anchoredPosition = AnchoredPosition();
    placedAt = Owner().LocalPosition();
}

void RectTransform::Place() {
    TakeDirectMove();
    const Vec2 wanted = AnchorPoint() + anchoredPosition;
    if (glm::distance(wanted, placedAt) > kPlacementTolerance) {
        // Recorded together with the move, or the next check would mistake it for a direct one.
        placedAt = wanted;
        Owner().SetLocalPosition({wanted, Owner().LocalPosition().z});
    }
    // The new size is stored before listeners run, so a listener that causes another placement
    // does not hear of the same size twice.
    if (const Vec2 size = Size(); std::exchange(lastSize, size) != size) SizeChanged.Raise();
}

void RectTransform::Change(Vec2& property, Vec2 value) {
    // Comes first so that a pending direct move is neither lost nor added on top of a newly set
    // position.
    TakeDirectMove();
    if (std::exchange(property, value) == value) return;
    if (&property == &anchoredPosition) {
        // Children are placed in this object's own space, so moving it leaves them right; the
        // other properties can change its rectangle and so theirs.
        Place();
    } else {
        Refresh();
    }
}

RectTransform& UiComponent::Rectangle() const {
    // Looked up on first use and then kept; this may add a RectTransform to the object.
    if (!ownRectangle) ownRectangle = RectTransform::Of(Owner());
    return *ownRectangle;
}

}  // namespace ringlets
