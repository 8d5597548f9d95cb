#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// Finds the objects in a sphere that lies ahead of its own, but for those that are too near. An object
/// is listed once for each of its colliders.
class VisionChecker final : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    void Describe(Fields& fields) override;
    void OnCreate() override { UpdateViewRadius(); }

    void UpdateViewRadius();
    void SetViewRadius(int viewRadius);
    int GetViewRadius() const { return _viewRadius; }
    float GetSqrViewRadius(float percentage) const;

    Objects GetObjects(LayerMask mask) const { return GetObjects(mask, Forward()); }
    Objects GetObjects(LayerMask mask, Vec3 dir) const;
    Objects GetObjects(LayerMask mask, Vec3 dir, int viewRadius, int notAllowRadius) const;
    /// These examine no more than `maxResults` colliders.
    Objects GetObjectsNonAlloc(LayerMask mask, bool checkBehind, int maxResults) const;
    Objects GetObjectsNonAlloc(LayerMask mask, int viewRadius, int notAllowRadius, bool checkBehind,
                               int maxResults) const;

private:
    Vec3 Forward(bool reversed = false) const { return Owner().Rotation() * Vec3{0, 0, reversed ? -1 : 1}; }
    Objects Query(LayerMask mask, Vec3 offset, int viewRadius, int notAllowRadius, int maxResults) const;

    int _viewRadius = 16;  // world units
    int _notAllowRadius = 9;
    float _checkRadiusCenter = 0;
};

}  // namespace ringlets
