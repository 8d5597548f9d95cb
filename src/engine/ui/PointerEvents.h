#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// What one finger is doing to the interface. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    bool isDragging = false;
    Ref<SceneObject> hit;  // the topmost graphic under the finger
};

// A component implements these to hear of fingers. Each event goes to the nearest object that has a
// handler for it, from the touched graphic upwards; enter and exit go to all of them.

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// Comes after the up event, or before it when the touch is cancelled or becomes a drag of another object.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that got the down event, wherever the finger is by then.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Down and up on the same object, with no drag of another between them.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    /// A finger has come down and may start to drag.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}
};

}  // namespace ringlets
