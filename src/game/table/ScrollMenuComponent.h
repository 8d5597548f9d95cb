#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "framework/touch/TouchObject2D.h"

namespace ringlets {

/// The tool table: a strip of slots that a finger drags sideways, and that then snaps to one of them.
class ScrollMenuComponent final : public TouchObject2D {
public:
    enum class Mode { HORIZONTAL = 1, VERTICAL = 2 };

    /// Posted with the number of the slot that the strip is heading for.
    static constexpr EventBase evMovementScroll{"evMovementScroll"};

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

    /// A locked strip neither takes fingers nor snaps.
    void SetLock(bool toLock) { ScrollLock = _isPanelDragged = toLock; }
    /// Jumps there. A number that is no slot's does nothing.
    void MoveToSlot(int number);
    /// Sets off for the slot before (-1) or after (1) the one it was heading for, as after a short pull.
    void StepOn(int direction);
    Vec2 GetPosition() const { return Owner().Position2D(); }
    /// The slot nearest to the destination.
    int GetCurrentSlot() const;
    /// Where the strip snaps to: the nearest slot, but the next one on after a short pull.
    int GetNextSlot() const;

private:
    int SlotCount() const { return static_cast<int>(_slotPosition.size()); }
    /// From a slot's marker to the destination.
    Vec2 WayOf(int slot) const { return _destination->Position2D() - _slotPosition.at(slot)->Position2D(); }
    float MagnetSpeed() const;
    void Shift(Vec2 way) { Owner().SetPosition2D(GetPosition() + way); }

    Mode ScrollMode = Mode::HORIZONTAL;
    Curve CurveVelocity;  // linear when empty
    float _magnetForce = 10;
    float _minDistanceToJump = 1;  // world units
    std::vector<Ref<SceneObject>> _slotPosition;
    Ref<SceneObject> _destination;
    Vec2 _direction{1, 0};

    Vec2 _prevTouchPos{0};
    int _initialSlot = 0;
    bool _isPanelDragged = false;
    bool _discardedTouch = false;
    bool ScrollLock = false;
};

}  // namespace ringlets
