#pragma once

#include <array>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/hair/BezierPath.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

class CustomLineRenderer;

/// Draws the shower's hose as a smooth ribbon through four handles.
class PipeMesh final : public OrluxBehaviour {
public:
    static constexpr float Z_ORDER = -15;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec3 GetFirstControlPoint() const { return _controlPoints.front(); }

private:
    void RefreshControlPoints();
    void RefreshLine();

    std::vector<Ref<SceneObject>> DragObjects;
    float meshWidth = 0.5f;

    Ref<CustomLineRenderer> _lineRender;
    std::array<Vec3, kControlPointCount> _controlPoints{};  // local
    BezierPath _path{kSkeletonPointCount};
};

/// Keeps a child of the hose at its first handle.
class FixPositionAtMeshEnd final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    Ref<PipeMesh> pMesh;
};

}  // namespace ringlets
