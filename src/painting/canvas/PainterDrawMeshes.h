#pragma once

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/CommandBuffer.h"
#include "painting/canvas/OrluxBrush.h"
#include "painting/canvas/OrluxPainter.h"

namespace ringlets {

/// Stamps a brush along the segments of a stroke, and runs animated fills. Points are the canvas's
/// texture coordinates.
class PainterDrawMeshes final : public EntityComponentOf<OrluxPainter> {
public:
    static bool IsSamePoint(Vec2 a, Vec2 b) { return SquaredLength(a - b) < 9.9999994e-11f; }

    void Describe(Fields& fields) override { fields("maxDistancePoint", maxDistancePoint); }

    /// A tap is a segment from a point to itself.
    void DrawLine(Vec2 a, Vec2 b, const OrluxBrush& brush);
    void SetPaintUV(Vec2 uv, float textureAngle);
    void StartAnimatedFloodFill(Vec2 uv);

private:
    /// Records the stamps of a segment.
    void PaintSegment(Vec2 a, Vec2 b, const OrluxBrush& brush);
    void Paint(const OrluxBrush& brush, Vec2 uv, bool isDripActive, float brushScaleRatio);
    Routine AnimatedFloodFillRoutine();

    /// The distance between stamps, before a brush's `Stepping` multiplies it.
    float maxDistancePoint = 0.005f;

    // With these the canvas spans -1..1.
    const Mat4 lookMatrix = glm::translate(Mat4{1}, Vec3{0, 0, -1});
    const Mat4 orthoMatrix = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, 0.01f, 2.0f);

    std::shared_ptr<Mesh> quadMesh = Mesh::Quad();
    CommandBuffer commandBuffer;
    std::shared_ptr<RenderTexture> tempCanvas;
};

}  // namespace ringlets
