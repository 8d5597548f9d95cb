/*
 * Draws a rope as a mesh through its drag objects. The first frame prepares the line renderer for
 * a fixed number of points; each update reads the objects' local positions, runs a path through
 * them and copies its points to the renderer.
 */
#include "game/scenes/gallery/RopeDrawer.h"

namespace ringlets {

namespace {

constexpr float MAX_LENGTH = 15;  // world units
// Three curves between four points, at 10 segments each, need 3 * 10 + 1 = 31 points, the value of
// kPointCount.
constexpr int MAX_SEGMENT_COUNT = 10;
constexpr float kHandleScale = 0.5f;

}  // namespace

void RopeDrawer::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("DragObjects", DragObjects);
    fields("meshWidth", meshWidth);
}

void RopeDrawer::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    path.SetSegmentPerCurve(MAX_SEGMENT_COUNT);
    lineRender = GetComponent<CustomLineRenderer>();
    lineRender->SetMaxLength(MAX_LENGTH);
    lineRender->SetSkeletonPointsCount(kPointCount);
    lineRender->SetTriangleIndexes(kPointCount);
    lineRender->SetWidth(meshWidth, meshWidth);
    lineRender->RefreshUVMap();
    lineRender->ApplyNewMeshColors();
    Owner().SetPosition({Owner().Position2D(), 0});
}

void RopeDrawer::OnUpdate() {
    // At least four drag objects must be set, as at() throws otherwise; further ones are ignored.
    for (std::size_t i = 0; i < controlPoints.size(); ++i)
        controlPoints[i] = DragObjects.at(i)->LocalPosition();
    path.Interpolate(controlPoints, kHandleScale);
    int index = 0;
    for (const Vec3& point : path.GetDrawingPoints0()) lineRender->SetPosition(index++, point);
}

}  // namespace ringlets
