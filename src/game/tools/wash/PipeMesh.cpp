/*
 * Turns four draggable handles into the points of a ribbon. On an update the handles' positions
 * become local control points, the path is interpolated through them, and its drawing points go to
 * the line renderer; that order keeps the ribbon in step with the handles. A second component
 * reads the first control point to keep its own object at that end.
 */
#include "game/tools/wash/PipeMesh.h"

#include "game/hair/CustomLineRenderer.h"

namespace ringlets {

namespace {

constexpr float MAX_LENGTH = 15;
constexpr float kRoundness = 0.5f;

}  // namespace

void PipeMesh::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("DragObjects", DragObjects);
    fields("meshWidth", meshWidth);
}

void PipeMesh::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    _lineRender = GetComponent<CustomLineRenderer>();
    _lineRender->SetMaxLength(MAX_LENGTH);
    _lineRender->SetSkeletonPointsCount(kSkeletonPointCount);
    _lineRender->SetTriangleIndexes(kSkeletonPointCount);
    _lineRender->RefreshUVMap();
    Owner().SetPosition({Owner().Position2D(), Z_ORDER});
}

void PipeMesh::OnUpdate() {
    RefreshControlPoints();
    RefreshLine();
}

void PipeMesh::RefreshControlPoints() {
    // DragObjects needs at least as many entries as there are control points, since at() throws on
    // a missing one. Depth is dropped, so the ribbon stays flat in local space.
    for (std::size_t i = 0; i < _controlPoints.size(); ++i) {
        _controlPoints[i] = {Vec2{Owner().InverseTransformPoint(DragObjects.at(i)->Position())}, 0};
    }
    _path.Interpolate(_controlPoints, kRoundness);
}

void PipeMesh::RefreshLine() {
    int index = 0;
    for (const Vec3& point : _path.GetDrawingPoints0()) {
        _lineRender->SetPosition(index, point);
        // The index advances in this second call, so that position and width go to the same point.
        _lineRender->SetWidth(index++, meshWidth);
    }
}

void FixPositionAtMeshEnd::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("pMesh", pMesh);
}

// Done in the late update, so that it follows the control points which OnUpdate has just
// refreshed.
void FixPositionAtMeshEnd::OnLateUpdate() {
    Owner().SetLocalPosition({Vec2{pMesh->GetFirstControlPoint()}, PipeMesh::Z_ORDER});
}

}  // namespace ringlets
