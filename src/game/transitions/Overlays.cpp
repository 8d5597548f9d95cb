/*
 * Shared helpers that free an overlay from its canvas, find a point in front of a camera and slide
 * an object over time.
 */
#include "game/transitions/Overlays.h"

#include "engine/ui/Canvas.h"

namespace ringlets {

void DetachFromCanvas(SceneObject& overlay, const Camera& camera) {
    const Ref<SceneObject> parent = overlay.Parent();
    // Looked up before the overlay is detached, as the parent chain is gone afterwards.
    const Ref<Canvas> canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    overlay.SetParent(nullptr, Keep::World);
    overlay.KeepAcrossScenes();
    overlay.SetPosition2D({0, camera.Owner().Position().y});
    // Undoes the canvas scale kept by the detachment: under a canvas at 0.5, a world scale of 0.5
    // becomes 1 again.
    if (canvas) overlay.SetLocalScale(overlay.LocalScale() / canvas->ScaleFactor());
}

Vec3 InFrontOf(const Camera& camera, float distance) {
    return camera.Owner().TransformPoint({0, 0, camera.nearClipPlane + distance});
}

Routine SmoothMove(Ref<SceneObject> object, Vec3 from, Vec3 to, float duration) {
    for (float t = 0; t <= 1;) {
        t += DeltaTime() / duration;
        // The clamp makes the last step land exactly on the target, though t may overshoot to
        // 1.02. The duration must be above zero.
        object->SetPosition(glm::mix(from, to, SmoothStep(Clamp01(t))));
        co_await NextFrame{};
    }
}

}  // namespace ringlets
