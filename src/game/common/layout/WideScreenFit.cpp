/*
 * Enlarges its object in proportion once half the view's width exceeds 9.8.
 */
#include "game/common/layout/WideScreenFit.h"

#include "engine/render/Camera.h"

namespace ringlets {

namespace {

constexpr float kWidestUnchanged = 9.8f;  // half the view's width, in world units

}  // namespace

void WideScreenFit::Describe(Fields& fields) {
    ModifierBasedOnDevice::Describe(fields);
    fields("pivot", pivot);
}

void WideScreenFit::ModifyObjects() {
    const float zoom = std::max(1.0f, Camera::Main()->HalfSize().x / kWidestUnchanged);
    Owner().SetLocalScale(Owner().LocalScale() * zoom);
    // At zoom 1.5, a pivot 2 units from the object's position would land at 3, so the object moves
    // by -1.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{pivot * (1 - zoom), 0});
}

}  // namespace ringlets
