/*
 * Scales and shifts its object when the camera's half height is below 14, so the resizer must have
 * set that size before ModifyObjects runs.
 */
#include "game/common/layout/ShortScreenFit.h"

#include "engine/render/Camera.h"

namespace ringlets {

namespace {

constexpr float kRoomySize = 14;  // half the view's height, in world units

}  // namespace

void ShortScreenFit::Describe(Fields& fields) {
    ModifierBasedOnDevice::Describe(fields);
    fields("zoom", zoom);
    fields("shift", shift);
}

void ShortScreenFit::ModifyObjects() {
    if (Camera::Main()->orthographicSize >= kRoomySize) return;
    Owner().SetLocalScale(Owner().LocalScale() * zoom);
    Owner().SetPosition2D(Owner().Position2D() + shift);
}

}  // namespace ringlets
