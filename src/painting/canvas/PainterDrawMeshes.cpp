/*
 * Draws strokes and fills into the painter's canvas. DrawLine copies the canvas to a temporary
 * texture, records the stamps of one segment into a command buffer aimed at that copy, runs it and
 * copies the result back. An animated fill takes another path: a routine that blits the whole
 * canvas once per frame with its own material. Both rely on the painter's current material having
 * been set up for the brush beforehand.
 */
#include "painting/canvas/PainterDrawMeshes.h"

#include "painting/canvas/PainterBrush.h"

namespace ringlets {

namespace {

using PaintType = OrluxBrush::enPaintType;

constexpr int kStampAngleLimit = 350;  // degrees
constexpr int kLastFillFrame = 60;

}  // namespace

void PainterDrawMeshes::DrawLine(Vec2 a, Vec2 b, const OrluxBrush& brush) {
    // Only BrushPaint follows a moving finger. The other paint types act on a tap alone, so a drag
    // does not fill again with each move.
    if (brush.PaintType != PaintType::BrushPaint && !IsSamePoint(a, b)) return;
    if (brush.PaintType == PaintType::AnimatedBucket) return StartAnimatedFloodFill(a);

    // Stamps read the canvas, so they cannot be drawn into it.
    RenderTexture& canvas = *GetEntity()->ObjectRenderTexture;
    tempCanvas = RenderTexture::Temporary(canvas.Size());
    Blit(canvas, *tempCanvas);
    commandBuffer.SetRenderTarget(tempCanvas);
    commandBuffer.SetViewProjectionMatrices(lookMatrix, orthoMatrix);
    PaintSegment(a, b, brush);
    commandBuffer.Execute();
    commandBuffer.Clear();  // or it would keep the copy from going back to the pool
    // The exchange empties the member at once, while the returned pointer keeps the copy alive
    // until the blit is done.
    Blit(*std::exchange(tempCanvas, nullptr), canvas);
}

void PainterDrawMeshes::SetPaintUV(Vec2 uv, float textureAngle) {
    PaintMaterial& material = GetEntity()->CurrentPaintMaterial();
    material.SetBrushRotate(Rotated({1, 0}, textureAngle));
    material.SetPaintUV(uv);
}

void PainterDrawMeshes::StartAnimatedFloodFill(Vec2 uv) {
    // Written before the routine starts, because the routine works on a clone and would not see a
    // later change.
    GetEntity()->CurrentPaintMaterial().SetPaintUV(uv);
    Start(AnimatedFloodFillRoutine());
}

void PainterDrawMeshes::PaintSegment(Vec2 a, Vec2 b, const OrluxBrush& brush) {
    const PainterBrush& held = *Get<PainterBrush>();
    const auto stamp = [&](Vec2 uv) { Paint(brush, uv, held.IsDripActive, held.BrushScaleRatio); };
    const float step = maxDistancePoint * brush.Stepping;
    const float length = glm::distance(a, b);
    // A segment no longer than one step gets a single stamp at its end. This covers a tap, whose
    // length is 0, and keeps a zero step out of the division below.
    if (step >= length || step <= 0) return stamp(b);
    // The end is left to the next segment, which starts there.
    const int count = ToInt(length / step);
    // With a step of 0.005 and a length of 0.021 the count is 4, and the stamps lie 0, 0.005, 0.01
    // and 0.015 from a.
    for (int i = 0; i < count; ++i) stamp(a + Normalized(b - a) * step * static_cast<float>(i));
}

void PainterDrawMeshes::Paint(const OrluxBrush& brush, Vec2 uv, bool isDripActive, float brushScaleRatio) {
    const OrluxPainter& painter = *GetEntity();
    PaintMaterial& material = painter.CurrentPaintMaterial();
    SetPaintUV(uv, brush.IsRotating ? static_cast<float>(RandomRange(0, kStampAngleLimit)) : 0);
    const float scale = brush.GetScale(brushScaleRatio);
    const Vec2 size{scale / painter.AspectRatio, scale};
    material.SetBrushScale(size);
    // Maps texture coordinates of 0..1 to the -1..1 of the canvas, so a uv of 0.75 lands at (0.75
    // - 0.5) * 2 = 0.5. The size is doubled for the same reason.
    const Mat4 transform =
        glm::scale(glm::translate(Mat4{1}, Vec3{(uv - 0.5f) * 2.0f, 0}), Vec3{size * 2.0f, 1});
    // Binds the timer texture beside the canvas copy, in place of the single target that DrawLine
    // set.
    if (isDripActive) commandBuffer.SetRenderTarget(tempCanvas, painter.DripTimerTexture);
    commandBuffer.DrawMesh(quadMesh, transform, material.GetMaterial(), material.GetPropertyBlock());
}

Routine PainterDrawMeshes::AnimatedFloodFillRoutine() {
    // A copy, so that the fill keeps its colour and its region whatever is painted meanwhile.
    FloodFillPaintMaterial fill{GetEntity()->GetFloodFillPaintMaterial().GetMaterial()->Clone()};
    const auto canvas = GetEntity()->ObjectRenderTexture;
    // The bound is inclusive, so the fill makes 61 passes, numbered 0 to 60, with a wait before
    // each but the first.
    for (int frame = 0; frame <= kLastFillFrame; ++frame) {
        if (frame > 0) co_await NextFrame{};
        // A pass cannot read the texture it writes, so it goes through a temporary one, which is
        // let go at the end of each turn.
        const auto filled = RenderTexture::Temporary(canvas->Size());
        fill.SetCurrentFrame(frame);
        Blit(*canvas, *filled, *fill.GetMaterial());
        Blit(*filled, *canvas);
    }
}

}  // namespace ringlets
