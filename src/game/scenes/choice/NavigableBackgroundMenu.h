#pragma once

#include <optional>

#include "framework/touch/TouchObject2D.h"

namespace ringlets {

/// A tall background that one finger scrolls up and down, and that coasts when the finger lifts.
class NavigableBackgroundMenu final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override { DragObject(t); }
    void TouchEnded(const MyTouch& t) override;
    void DragObject(const MyTouch& t) override;

    /// Finds the positions in which the background still covers the screen.
    void SetLimits();

private:
    struct TouchListElement {
        MyTouch touch;  // as it came down
        Vec2 lastScreenPosition;
    };

    bool IsTracked(const MyTouch& t) const { return tracked && tracked->touch.fingerId == t.fingerId; }
    void MoveToHeight(float y);

    bool _beginPosToTop = true;
    std::optional<TouchListElement> tracked;
    Vec2 velocityDir{0};  // units a second
    bool isUnderInertia = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

}  // namespace ringlets
