#include "framework/scroll/NestedScroll.h"

#include <utility>

namespace ringlets {

namespace {

constexpr float MoveThreshold = 10;  // pixels in one drag event

}  // namespace

void NestedScroll::OnPotentialDrag(const PointerEvent& event) {
    PassUp(&IDragHandler::OnPotentialDrag, event);
    ScrollRect::OnPotentialDrag(event);
}

void NestedScroll::OnBeginDrag(const PointerEvent& event) {
    if (routeToParent) return PassUp(&IDragHandler::OnBeginDrag, event);
    ScrollRect::OnBeginDrag(event);
}

void NestedScroll::OnDrag(const PointerEvent& event) {
    if (!routeToParent && RunsAcross(event.delta)) {
        routeToParent = true;
        PassUp(&IDragHandler::OnBeginDrag, event);
        ScrollRect::OnEndDrag(event);
    }
    if (routeToParent) return PassUp(&IDragHandler::OnDrag, event);
    ScrollRect::OnDrag(event);
}

void NestedScroll::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(routeToParent, false)) PassUp(&IDragHandler::OnEndDrag, event);
    // Also after routing: this may be another finger's, which the view itself still follows.
    ScrollRect::OnEndDrag(event);
}

bool NestedScroll::RunsAcross(Vec2 movement) const {
    const Vec2 length = glm::abs(movement);
    return (length.x > length.y && length.x >= MoveThreshold && !horizontal) ||
           (length.y > length.x && length.y >= MoveThreshold && !vertical);
}

void NestedScroll::PassUp(void (IDragHandler::*handler)(const PointerEvent&),
                          const PointerEvent& event) const {
    DoForParents<IDragHandler>([&](IDragHandler& parent) { (parent.*handler)(event); });
}

}  // namespace ringlets
