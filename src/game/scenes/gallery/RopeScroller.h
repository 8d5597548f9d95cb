#pragma once

#include "engine/Engine.h"
#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Slides a rope of photos within its limits: under the finger, or by itself to a new photo.
class RopeScroller final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Places are numbered from 1 along the rope.
    void SwipeToPos(int photoNumber);
    /// Moves the rope by a share of `delta` on the next update.
    void SetDelta(Vec2 delta);
    bool IsScrollXEnabled() const { return !noScrollX; }
    bool IsScrollYEnabled() const { return !noScrollY; }

    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;

private:
    void Coast();
    void Follow();

    Vec2 Delta{0};
    bool isMoving = false;
    bool initialSwipe = false;
    bool noScrollX = false, noScrollY = false;
};

/// Hangs the ropes lower on the tallest phones.
class RopesPositioningHandler final : public ModifierBasedOnDevice {
public:
    void Describe(Fields& fields) override;
    void ModifyObjects() override;

private:
    Ref<RopeScroller> CordaAlta, CordaBassa;
};

}  // namespace ringlets
