/*
 * Follows one finger from touch to canvas. A touch that begins off the UI is cast onto the canvas
 * and checked against the region mask, and if it passes it starts the stroke sound and stamps a
 * tap. Each move then draws a segment from the last point hit to the new one. OnLateUpdate ends a
 * stroke whose touch is gone.
 */
#include "painting/canvas/PainterInput.h"

#include "engine/platform/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/touch/SwipePinchHandler.h"
#include "painting/canvas/PainterBrush.h"
#include "painting/canvas/PainterDrawMeshes.h"
#include "painting/canvas/PainterMask.h"

namespace ringlets {

void PainterInput::Describe(Fields& fields) {
    fields("paintLayerMask", paintLayerMask);
    fields("audioPlayer", audioPlayer);
}

void PainterInput::OnFirstFrame() {
    SwipePinchHandler::Events().OnTouchBegan.Connect(this, &PainterInput::MyTouchBegan);
    SwipePinchHandler::Events().OnTouchMoved.Connect(this, &PainterInput::MyTouchMoved);
    SwipePinchHandler::Events().OnTouchEnded.Connect(this, &PainterInput::MyTouchEnded);
    if (!audioPlayer) audioPlayer = Owner().AddComponent<AudioSource>();
}

void PainterInput::OnLateUpdate() {
    // The handler reports no end when a touch vanishes, or when several more fingers land at once.
    const auto& touches = TheInput().Touches();
    // The remaining finger must also be the one that began the stroke, so another finger cannot
    // carry it on.
    if (touches.size() != 1 || touches[0].fingerId != fingerId) currentlyDrawing = false;
}

void PainterInput::MyTouchBegan(const MyTouch& t) {
    if (!GetEntity()->EnablePainting) return;
    if (!RaycastUi(t.position).empty()) {
        currentlyDrawing = false;
        return;
    }
    // A touch that lands during a stroke gets no hit, and so neither restarts the stroke nor
    // changes its region.
    const auto hit = currentlyDrawing ? std::nullopt : HitCanvas(t.position);
    // ProcessMask does more than test: it writes the region's range into the current material, so
    // it has to run before the first stamp.
    if (!hit || !Get<PainterMask>()->ProcessMask(GetEntity()->RtCamera->WorldToScreenPoint(hit->point)))
        return;

    currentlyDrawing = true;
    fingerId = t.fingerId;
    oldUv = hit->textureCoord;
    const OrluxBrush& brush = *Get<PainterBrush>()->Brush;
    audioPlayer->SetClip(brush.BrushStrokeClip());
    audioPlayer->Play();
    Get<PainterDrawMeshes>()->DrawLine(oldUv, oldUv, brush);
}

void PainterInput::MyTouchMoved(const MyTouch& t) {
    // A move that misses the canvas leaves oldUv alone, so a finger that comes back is joined by a
    // segment to the last point it hit.
    const auto hit = currentlyDrawing ? HitCanvas(t.position) : std::nullopt;
    if (!hit) return;
    // DrawLine takes two equal points for a tap, so without this test a resting finger would stamp
    // or fill again.
    if (!PainterDrawMeshes::IsSamePoint(oldUv, hit->textureCoord)) {
        Get<PainterDrawMeshes>()->DrawLine(oldUv, hit->textureCoord, *Get<PainterBrush>()->Brush);
    }
    oldUv = hit->textureCoord;
}

std::optional<RaycastHit> PainterInput::HitCanvas(Vec2 screenPoint) const {
    const Camera& camera = *GetEntity()->PaintingCamera;
    const Vec3 forward = camera.Owner().Rotation() * Vec3{0, 0, 1};
    // The ray runs along the camera's own axis from the touched point, which suits an orthographic
    // view.
    return Raycast(camera.ScreenToWorldPoint({screenPoint, 0}), forward, paintLayerMask);
}

}  // namespace ringlets
