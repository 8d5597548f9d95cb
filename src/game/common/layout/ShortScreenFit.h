#pragma once

#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Shrinks and shifts its object where the view is so low that it would cover the hair.
class ShortScreenFit final : public ModifierBasedOnDevice {
public:
    void Describe(Fields& fields) override;
    void ModifyObjects() override;

private:
    float zoom = 1;
    Vec2 shift{0};  // world units
};

}  // namespace ringlets
