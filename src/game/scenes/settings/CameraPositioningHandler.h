#pragma once

#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Places the settings' camera on the tallest phones.
class CameraPositioningHandler final : public ModifierBasedOnDevice {
public:
    void ModifyObjects() override {
        if (GetDeviceType() == SceneResizer::EnumDevice::iPhone_X) Owner().SetPosition(kTallPhonePosition);
    }

private:
    static constexpr Vec3 kTallPhonePosition{0, 8.5f, -40};
};

}  // namespace ringlets
