/*
 * Adapts objects to the shape of the screen. On its first frame a modifier finds the resizer and,
 * if the screen is already measured, calls ModifyObjects at once; otherwise it does so at
 * evEndSceneResizer. MirinoScaler stands apart and asks the main camera's resizer directly.
 */
#include "game/common/layout/DeviceModifiers.h"

#include "engine/render/Camera.h"

namespace ringlets {

namespace {

constexpr float kShowerLift = 1.8f;  // world units

}  // namespace

void ModifierBasedOnDevice::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("SceneResizer", resizer);
}

void ModifierBasedOnDevice::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!resizer) resizer = FindComponent<SceneResizer>();
    isAlreadySend = resizer->HaveAlreadyCalculated();
    if (isAlreadySend) ModifyObjects();
}

void ModifierBasedOnDevice::Register() {
    Listen(EventBase::evEndSceneResizer);
}

void ModifierBasedOnDevice::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // The flag keeps the event from repeating a change made on the first frame. The changes are
    // relative, so a second run would lift the shower by 3.6 instead of 1.8.
    if (event == EventBase::evEndSceneResizer && !isAlreadySend) ModifyObjects();
}

void ShowerPositionHandler::ModifyObjects() {
    if (GetDeviceType() == EnumDevice::iPhone_X)
        Owner().SetPosition2D(Owner().Position2D() + Vec2{0, kShowerLift});
}

void ScreenAnchor::Describe(Fields& fields) {
    ModifierBasedOnDevice::Describe(fields);
    fields("anchor", anchor);
}

void ScreenAnchor::ModifyObjects() {
    const Camera& camera = *Camera::Main();
    // The camera must not add its own position to itself, so its middle counts as zero. For other
    // objects, anchor (1, 0) and a half size of (5, 8) give a point 5 units right of the view's
    // middle.
    const Vec2 middle = &camera.Owner() == &Owner() ? Vec2{0} : camera.Owner().Position2D();
    Owner().SetPosition2D(Owner().Position2D() + middle + anchor * camera.HalfSize());
}

void MirinoScaler::Describe(Fields& fields) {
    fields("iPadSize", iPadSize);
    fields("iPhoneSize", iPhoneSize);
    fields("iPhoneXSize", iPhoneXSize);
}

void MirinoScaler::OnFirstFrame() {
    using enum SceneResizer::EnumDevice;
    const auto device = Camera::Main()->Owner().GetComponent<SceneResizer>()->GetDeviceType();
    if (device == iPad_11) return;
    const float size = device == iPad_Pro ? iPadSize : device == iPhone ? iPhoneSize : iPhoneXSize;
    Owner().SetLocalScale({size, size, 1});
}

}  // namespace ringlets
