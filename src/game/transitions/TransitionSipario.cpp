/*
 * Slides a cloth curtain across the transition camera's view and back, with a spotlight and
 * sounds. Appear and Disappear only leave a request, and the next OnUpdate turns it into a
 * routine, replacing one that still runs. The places that the slides use are computed once, in
 * OnCreate.
 */
#include "game/transitions/TransitionSipario.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Cloth.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/scenes/BaseSceneController.h"
#include "game/transitions/Overlays.h"

namespace ringlets {

namespace {
constexpr float kSettleSeconds = 1.5f;  // for the cloth to swing out before the load holds it still
constexpr float kFittedExtents = 1.2f;  // half-heights of the cloth that span the screen, uncorrected
constexpr float kDepthExtents = 8;
}  // namespace

void TransitionSipario::Describe(Fields& fields) {
    fields("openSound", openSound);
    fields("closeSound", closeSound);
    fields("_duration", _duration);
    fields("_correctiveScaleFactor", _correctiveScaleFactor);
    fields("_ShowOnStart", _showOnStart);
}

void TransitionSipario::OnCreate() {
    _camera = BaseSceneController::GetCameraForTransition();
    _pivot = Owner().FindChild("curtain_pivot");
    _cloth = _pivot->FindChild("curtain_object")->GetComponent<Cloth>();
    _spot = Owner().FindChild("Spot Light")->GetComponent<Animator>();
    FitCurtain();
    // Needs FitCurtain to have run, since that computes the place.
    _spot->Owner().SetPosition(_positionIN);
}

void TransitionSipario::FitCurtain() {
    const Vec3 extents = _cloth->WorldBounds().Extents();
    // With a camera size of 6, a cloth half-height of 7 and a correction of 0.7, this is 0.7 * 12
    // / (1.2 * 7) = 1.
    _pivot->SetLocalScale(
        Vec3{_correctiveScaleFactor * 2 * _camera->orthographicSize / (kFittedExtents * extents.y)});
    _positionIN = InFrontOf(*_camera, kDepthExtents * extents.z);
    // The width is read after the scale has been set, while the depth above still uses the extents
    // from before it.
    _positionOUT = _positionIN + Vec3{_cloth->WorldBounds().Size().x, 0, 0};
    _pivot->SetPosition(_showOnStart ? _positionIN : _positionOUT);
}

void TransitionSipario::Appear() {
    DetachFromCanvas(Owner(), *_camera);
    ResetCloth();
    _appear_called = true;
}

void TransitionSipario::OnUpdate() {
    if (_appear_called || _disappear_called) {
        // A slide still under way must end first, or two routines would move the pivot at once.
        StopAllRoutines();
        Start(_appear_called ? ComeIn() : GoOut());
    }
    // Both requests are cleared, so one to go out that arrives along with one to come in is
    // dropped, not postponed.
    _appear_called = _disappear_called = false;
}

void TransitionSipario::ResetCloth() {
    _cloth->SetEnabled(false);
    _cloth->SetEnabled(true);
}

Routine TransitionSipario::ComeIn() {
    openSound->PlaySound();
    co_await SmoothMove(_pivot, _positionOUT, _positionIN, _duration);
    _spot->SetBool("lit", true);
    // With nobody waiting for the signal, the settling pause is skipped too. Otherwise the signal
    // comes about 3.4 seconds after the start, at the default duration.
    if (!EndTransitionIn.HasListeners()) co_return;
    co_await Seconds(kSettleSeconds);
    EndTransitionIn.Raise();
}

Routine TransitionSipario::GoOut() {
    ResetCloth();
    _spot->SetBool("lit", false);
    closeSound->PlaySound();
    // Starts from the covering place, wherever the pivot stands, so a curtain caught halfway in
    // jumps there first.
    co_await SmoothMove(_pivot, _positionIN, _positionOUT, _duration);
    EndTransitionOut.Raise();
}

}  // namespace ringlets
