#include "framework/utility/VisionChecker.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider3D.h"

namespace ringlets {

namespace {

constexpr float CENTER_DISPLACEMENT = 0.85f;  // of the radius
constexpr int kUnlimited = std::numeric_limits<int>::max();

float CenterDistance(int viewRadius) {
    return static_cast<float>(viewRadius) * CENTER_DISPLACEMENT;
}

}  // namespace

void VisionChecker::Describe(Fields& fields) {
    fields("_viewRadius", _viewRadius);
    fields("_notAllowRadius", _notAllowRadius);
}

void VisionChecker::UpdateViewRadius() {
    _checkRadiusCenter = CenterDistance(_viewRadius);
}

void VisionChecker::SetViewRadius(int viewRadius) {
    _viewRadius = viewRadius;
    UpdateViewRadius();
}

float VisionChecker::GetSqrViewRadius(float percentage) const {
    const float radius = static_cast<float>(_viewRadius) * percentage;
    return radius * radius;
}

VisionChecker::Objects VisionChecker::GetObjects(LayerMask mask, Vec3 dir) const {
    return Query(mask, dir * _checkRadiusCenter, _viewRadius, _notAllowRadius, kUnlimited);
}

VisionChecker::Objects VisionChecker::GetObjects(LayerMask mask, Vec3 dir, int viewRadius,
                                                 int notAllowRadius) const {
    return Query(mask, dir * CenterDistance(viewRadius), viewRadius, notAllowRadius, kUnlimited);
}

VisionChecker::Objects VisionChecker::GetObjectsNonAlloc(LayerMask mask, bool checkBehind,
                                                         int maxResults) const {
    return Query(mask, Forward(checkBehind) * _checkRadiusCenter, _viewRadius, _notAllowRadius, maxResults);
}

VisionChecker::Objects VisionChecker::GetObjectsNonAlloc(LayerMask mask, int viewRadius, int notAllowRadius,
                                                         bool checkBehind, int maxResults) const {
    return Query(mask, Forward(checkBehind) * CenterDistance(viewRadius), viewRadius, notAllowRadius,
                 maxResults);
}

VisionChecker::Objects VisionChecker::Query(LayerMask mask, Vec3 offset, int viewRadius, int notAllowRadius,
                                            int maxResults) const {
    const Vec3 position = Owner().Position();
    Objects objects;
    for (const auto& collider : OverlapSphere(position + offset, static_cast<float>(viewRadius), mask)) {
        if (maxResults-- <= 0) break;
        if (glm::distance(collider->Owner().Position(), position) > static_cast<float>(notAllowRadius))
            objects.emplace_back(collider->Owner());
    }
    return objects;
}

}  // namespace ringlets
