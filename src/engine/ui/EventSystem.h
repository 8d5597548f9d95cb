#pragma once

#include <map>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/ui/PointerEvents.h"

namespace ringlets {

struct Touch;

/// Turns each frame's touches into pointer events.
class EventSystem final : public Object {
public:
    EventSystem();

    /// Whether that finger was on a touchable graphic when the events of this frame, or the last, went out.
    bool IsPointerOverUi(int pointerId) const;

    /// The control that was pressed last; none after a press on anything else.
    Ref<SceneObject> selected;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> entered;
        Ref<SceneObject> pressed, dragged;
        bool mayClick = true;
    };

    void Update();
    void Follow(const Touch& touch, Pointer& pointer);
    void Press(Pointer& pointer);
    static void Hover(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    std::map<int, Pointer> pointers;
};

inline EventSystem& TheEventSystem() {
    return AppState<EventSystem>();
}

}  // namespace ringlets
