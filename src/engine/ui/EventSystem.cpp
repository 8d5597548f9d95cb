/*
 * Follows each finger from press to lift and sends pointer events to handlers on scene objects.
 * `Update` starts a record when a touch begins, passes it to `Follow` with each later touch state,
 * and erases it once the touch is over. `Follow` finds the topmost hit and then runs `Drag`,
 * `Hover`, `Press` and `Release` in that order. They share the record's `mayClick`: once it is
 * false, `Hover` empties the entered list, and without an entry there `Release` sends no click.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

namespace ringlets {

namespace {

/// How far a finger may slide and still tap, as a fraction of the screen's shorter side.
constexpr float kDragThreshold = 0.018f;

template <class Handler>
bool HasLive(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponents<Handler>(), [](const auto& handler) {
        return handler.template As<Component>()->IsLive();
    });
}

// Climbs from the object itself to the first one with a live handler of at least one given type;
// null when there is none.
template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !(HasLive<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    if (!target) return;
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        const Component* component = handler.template As<Component>().Get();
        // Checked for each handler in turn, since an earlier one in this loop can switch off the
        // next.
        if (!component || !component->IsLive()) continue;
        Guarded(typeid(*component), "pointer event", [&] { (*handler.*method)(event); });
    }
}

Ref<SceneObject> TopmostAt(Vec2 position) {
    const std::vector<UiHit> hits = RaycastUi(position);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace

EventSystem::EventSystem() {
    TheApplication().Phase(FramePhase::Pointer).Connect(this, &EventSystem::Update);
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto pointer = pointers.find(pointerId);
    return pointer != pointers.end() && pointer->second.event.hit;
}

void EventSystem::Update() {
    for (const Touch& touch : TheInput().Touches()) {
        if (touch.phase == TouchPhase::Began) pointers[touch.fingerId] = {{.pressPosition = touch.position}};
        const auto pointer = pointers.find(touch.fingerId);
        // A touch whose beginning was not seen has no record and is ignored.
        if (pointer == pointers.end()) continue;
        Follow(touch, pointer->second);
        if (touch.IsOver()) pointers.erase(pointer);
    }
}

void EventSystem::Follow(const Touch& touch, Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pointerId = touch.fingerId;
    event.position = touch.position;
    event.delta = touch.deltaPosition;
    event.hit = TopmostAt(touch.position);

    // This and the drag come before `Hover`, so a click given up in this frame is already gone
    // when `Release` looks for it.
    if (touch.phase == TouchPhase::Canceled) pointer.mayClick = false;
    if (touch.phase != TouchPhase::Began && event.delta != Vec2{0}) Drag(pointer);
    Hover(pointer);
    if (touch.phase == TouchPhase::Began) Press(pointer);
    if (touch.IsOver()) Release(pointer);
}

// The entered list holds the hit object and all its ancestors, so sliding between two children
// sends nothing to their common parent.
void EventSystem::Hover(Pointer& pointer) {
    std::vector<Ref<SceneObject>> under;
    for (Ref<SceneObject> object = pointer.event.hit; object && pointer.mayClick; object = object->Parent()) {
        under.push_back(object);
    }
    const auto before = std::exchange(pointer.entered, under);
    for (const auto& object : before) {
        if (std::ranges::count(under, object) == 0)
            Send(object, &IPointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const auto& object : under) {
        if (std::ranges::count(before, object) == 0)
            Send(object, &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    const Ref<SceneObject>& hit = pointer.event.hit;
    selected = NearestWith<Selectable>(hit);
    // The pressed and dragged objects are sought separately and may differ, as with a button
    // inside something that scrolls.
    pointer.pressed = NearestWith<IPointerDownHandler, IPointerClickHandler>(hit);
    pointer.dragged = NearestWith<IDragHandler>(hit);
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &IDragHandler::OnPotentialDrag, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    PointerEvent& event = pointer.event;
    if (!event.isDragging) {
        const Vec2 screen = TheScreen().Size();
        // On a screen of 1000 by 2000 pixels the drag begins 18 pixels from the press. Once begun,
        // it goes on even if the finger returns.
        if (Distance2D(event.position, event.pressPosition) < kDragThreshold * std::min(screen.x, screen.y))
            return;
        event.isDragging = true;
        // Dragging something other than the pressed object gives up the click; an object that
        // takes both keeps it.
        if (pointer.pressed != pointer.dragged) pointer.mayClick = false;
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    const bool isOnPressed = std::ranges::count(pointer.entered, pointer.pressed) > 0;
    // The pressed object gets its pointer-up even when the finger has left it; the click needs the
    // finger still on it.
    Send(pointer.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (isOnPressed) Send(pointer.pressed, &IPointerClickHandler::OnPointerClick, event);
    if (event.isDragging) Send(pointer.dragged, &IDragHandler::OnEndDrag, event);
    // With clicking ruled out, this last `Hover` sends an exit to everything still entered.
    pointer.mayClick = false;
    Hover(pointer);
}

}  // namespace ringlets
