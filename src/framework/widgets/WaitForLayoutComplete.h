#pragma once

#include "engine/core/Waits.h"
#include "engine/ui/Layout.h"

namespace ringlets {

/// Until this frame's layout has been done and no other is under way.
struct WaitForLayoutComplete : detail::Wait<WaitForLayoutComplete> {
    void Park(detail::Fiber& fiber) const {
        fiber.SuspendUntil([frame = TheClock().FrameCount()] {
            return TheClock().FrameCount() > frame && !IsRebuildingLayout();
        });
    }
};

}  // namespace ringlets
