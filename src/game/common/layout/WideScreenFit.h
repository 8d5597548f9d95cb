#pragma once

#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Enlarges a crowded row of tools where the view is so wide that they would be too small for a finger.
class WideScreenFit final : public ModifierBasedOnDevice {
public:
    void Describe(Fields& fields) override;
    void ModifyObjects() override;

private:
    Vec2 pivot{0};  // the point of the row that stays where it is
};

}  // namespace ringlets
