/*
 * Fits a sprite to the transition camera's view and slides it between a place in front of the
 * camera and one a full picture width to the right. OnCreate works out the scale and both places,
 * which Appear and Disappear then use for their slides.
 */
#include "game/transitions/TransitionSingleImage.h"

#include "engine/render/SpriteRenderer.h"
#include "game/scenes/BaseSceneController.h"
#include "game/transitions/Overlays.h"

namespace ringlets {

namespace {
constexpr float kSlideSeconds = 2;
}  // namespace

void TransitionSingleImage::OnCreate() {
    const Ref<Camera> camera = BaseSceneController::GetCameraForTransition();
    const Ref<SpriteRenderer> renderer = Owner().GetComponent<SpriteRenderer>();
    const Vec3 extents = renderer->WorldBounds().Extents();
    // A view of half-size 5 by 10 and extents of 2.5 by 4 give a scale of 2 by 2.5. The result
    // replaces the local scale, so the extents must have been measured at scale 1.
    const Vec2 scale = camera->HalfSize() / Vec2{extents};
    Owner().SetLocalScale({scale, scale.y});

    _positionIN = InFrontOf(*camera, 2 * extents.z);
    // The bounds are read again after scaling, so the shift is the fitted width.
    _positionOUT = _positionIN + Vec3{renderer->WorldBounds().Size().x, 0, 0};
    Owner().SetPosition(_positionOUT);
    // The scene manager is about to hang it under a scaled canvas, which must not enlarge the picture.
    fittedScale = Owner().LocalScale();
}

void TransitionSingleImage::Appear() {
    // Brings the world scale back to the fitted one whatever the parent does: fitted 2 under a
    // canvas at 0.5 gives a local scale of 4.
    Owner().SetLocalScale(Owner().LocalScale() * fittedScale / Owner().WorldScale());
    Start(Slide(_positionOUT, _positionIN, &EndTransitionIn));
}

Routine TransitionSingleImage::Slide(Vec3 from, Vec3 to, const Signal<>* ended) {
    co_await SmoothMove(Owner(), from, to, kSlideSeconds);
    ended->Raise();
}

}  // namespace ringlets
