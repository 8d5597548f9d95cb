/*
 * Moves a strip of slots past a destination point, either with a finger or by a pull towards one
 * slot. A touch sets `_isPanelDragged`, which halts the pull in `OnUpdate` until the touch ends.
 * The pull asks `GetNextSlot` for its target on each update and stores none, so a move of the
 * strip can change where it snaps to. That answer also depends on `_initialSlot`, the slot where
 * the last drag or step began.
 */
#include "game/table/ScrollMenuComponent.h"

namespace ringlets {

namespace {

constexpr float THRESHOLD_Y = 6;  // a finger that rises above it has left the table for good
constexpr float kCurveWeight = 5;

}  // namespace

void ScrollMenuComponent::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("ScrollMode", ScrollMode);
    fields("CurveVelocity", CurveVelocity);
    fields("_magnetForce", _magnetForce);
    fields("_MinDistanceToJump", _minDistanceToJump);
    fields("_SlotPosition", _slotPosition);
    fields("_Destination", _destination);
    fields("_direction", _direction);
}

void ScrollMenuComponent::OnUpdate() {
    if (_isPanelDragged) return;
    const Vec2 step = MoveTowards(Vec2{0}, WayOf(GetNextSlot()), DeltaTime() * MagnetSpeed()) * _direction;
    // At rest nothing is written, so that the bodies on the table are left alone.
    if (GetPosition() + step != GetPosition()) Shift(step);
}

float ScrollMenuComponent::MagnetSpeed() const {
    const float span = Distance2D(_slotPosition.front()->Position2D(), _slotPosition.back()->Position2D());
    const float averageDistance = span / static_cast<float>(SlotCount());
    const float t = InverseLerp(0, averageDistance / 2, std::abs(WayOf(GetCurrentSlot()).x));
    const float shaped = CurveVelocity.IsEmpty() ? t : CurveVelocity.Evaluate(t);
    // With no curve the pull weakens along with t, so the strip eases into its slot. At t = 1 and
    // the default force it is (1 + 5) / 2 * 10 = 30 units a second.
    return (t + shaped * kCurveWeight) / 2 * _magnetForce;
}

bool ScrollMenuComponent::TouchBegan(const MyTouch& t) {
    if (_isPanelDragged || !TouchObject2D::TouchBegan(t)) return false;
    _isPanelDragged = true;
    _discardedTouch = false;
    _prevTouchPos = WorldPoint(t);
    _initialSlot = GetCurrentSlot();
    return true;
}

void ScrollMenuComponent::TouchMoved(const MyTouch& t) {
    if (ScrollLock || !_isPanelDragged || _discardedTouch || !isTouchInsideWithRay(t)) return;
    const Vec2 point = WorldPoint(t);
    // Once this is set, the rest of the touch moves nothing, yet the strip still counts as dragged
    // and does not snap before the finger lifts.
    _discardedTouch = ScrollMode == Mode::HORIZONTAL && point.y > THRESHOLD_Y;
    if (!_discardedTouch) Shift((point - std::exchange(_prevTouchPos, point)) * _direction);
}

void ScrollMenuComponent::TouchEnded(const MyTouch&) {
    // Under a lock `_isPanelDragged` has to stay set, as that is what keeps `OnUpdate` from
    // snapping.
    if (ScrollLock) return;
    _isPanelDragged = false;
    Post(evMovementScroll, GetNextSlot());
}

void ScrollMenuComponent::MoveToSlot(int number) {
    if (number < 0 || number >= SlotCount()) return;
    Shift(WayOf(number));
    Post(evMovementScroll, number);
}

void ScrollMenuComponent::StepOn(int direction) {
    if (_isPanelDragged) return;
    _initialSlot = GetNextSlot();
    // Leaves the slot two jump distances off the destination, which `GetNextSlot` takes for a
    // pull. With direction 1 and a distance of 1 its way becomes x = 2, more than 1 and positive,
    // so the choice falls on a higher slot, if there is one.
    Shift(WayOf(_initialSlot) - _direction * (static_cast<float>(direction) * 2 * _minDistanceToJump));
    Post(evMovementScroll, GetNextSlot());
}

int ScrollMenuComponent::GetCurrentSlot() const {
    int nearest = 0;
    for (int slot = 1; slot < SlotCount(); ++slot) {
        // On a tie the lower number wins.
        if (SquaredLength(WayOf(slot)) < SquaredLength(WayOf(nearest))) nearest = slot;
    }
    return nearest;
}

int ScrollMenuComponent::GetNextSlot() const {
    const int nearest = GetCurrentSlot();
    const Vec2 way = WayOf(nearest);
    // With slots 4 units apart, a start at slot 2 and a jump distance of 1, a way of 0.8 springs
    // back to 2 and a way of 1.5 goes on to 3. At 2.5 slot 3 is already the nearest and is taken
    // as it is.
    if (nearest != _initialSlot || glm::length(way) <= _minDistanceToJump) return nearest;
    return std::clamp(nearest + (way.x > 0 ? 1 : -1), 0, SlotCount() - 1);
}

}  // namespace ringlets
