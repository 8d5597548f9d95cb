#include "game/common/layout/WideScreenFit.h"

#include "engine/render/Camera.h"

namespace ringlets {

namespace {

constexpr float kWidestUnchanged = 9.8f;  // half the view's width, in world units

}  // namespace

void WideScreenFit::ModifyObjects() {
    const float zoom = std::max(1.0f, Camera::Main()->HalfSize().x / kWidestUnchanged);
    Owner().SetLocalScale(Owner().LocalScale() * zoom);
    Owner().SetLocalPosition(Owner().LocalPosition() * Vec3{zoom, 1, 1});
}

}  // namespace ringlets
