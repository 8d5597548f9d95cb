#pragma once

#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Enlarges its object, and its distance from its parent's middle, where the view is so wide that a
/// crowded row would be too small for a finger.
class WideScreenFit final : public ModifierBasedOnDevice {
public:
    void ModifyObjects() override;
};

}  // namespace ringlets
