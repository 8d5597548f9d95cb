#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ringlets {

/// A box in space for ray casts and sphere queries; with no depth, a quad. It pushes nothing.
class Collider3D final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    Vec3 size{1, 1, 0};
};

struct RaycastHit {
    Ref<Collider3D> collider;
    Vec3 point{0};
    float distance = 0;
    Vec2 textureCoord{0};  // 0..1 across the box's x and y
};

/// Every enabled collider on the ray, the nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, LayerMask layers = LayerMask::All());
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

}  // namespace ringlets
