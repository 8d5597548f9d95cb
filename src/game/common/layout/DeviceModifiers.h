#pragma once

#include "game/common/layout/SceneResizer.h"

namespace ringlets {

/// The base of what adapts itself to the device, once the scene's resizer has measured it.
class ModifierBasedOnDevice : public OrluxBehaviour, public IListener {
public:
    using EnumDevice = SceneResizer::EnumDevice;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    EnumDevice GetDeviceType() const { return resizer->GetDeviceType(); }
    virtual void ModifyObjects() {}

protected:
    Ref<SceneResizer> resizer;  // "SceneResizer" in content; the scene's own when left out

private:
    bool isAlreadySend = false;
};

/// Lifts the shower on the tallest screens.
class ShowerPositionHandler final : public ModifierBasedOnDevice {
public:
    void ModifyObjects() override;
};

/// Moves its object to a point of the screen's frame, wherever the camera's size has put that. On the
/// camera itself it pins the opposite edge of the view to the authored position.
class ScreenAnchor final : public ModifierBasedOnDevice {
public:
    void Describe(Fields& fields) override;
    void ModifyObjects() override;

private:
    Vec2 anchor{0};  // from (-1, -1) at the bottom left to (1, 1); the authored position is the offset
};

/// Scales a viewfinder for the device.
class MirinoScaler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    float iPadSize = 1.2f;
    float iPhoneSize = 1.8f;
    float iPhoneXSize = 1.8f;
};

}  // namespace ringlets
