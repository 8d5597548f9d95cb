/*
 * Moves, zooms, shakes and sizes cameras. Glides, zooms and shakes are routines that change a
 * little each frame and then wait for the next, while the public methods just decide whether to
 * start or stop them. The size controller works once, at creation.
 */
#include "framework/movement/CameraControls.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace ringlets {

namespace {

constexpr float kUprightSize = 5.4f;         // world units
constexpr float kLandscapeHalfWidth = 9.6f;  // world units

// Draws points from the surrounding cube until one falls inside the sphere, which spreads them
// evenly: (0.9, 0.9, 0) has squared length 1.62 and is drawn again.
Vec3 RandomInsideUnitSphere() {
    Vec3 point{1};
    while (SquaredLength(point) > 1) {
        for (int axis = 0; axis < 3; ++axis) point[axis] = TheRandom().Range(-1.0f, 1.0f);
    }
    return point;
}

}  // namespace

void CameraPrincipale::OnCreate() {
    Screen& screen = TheScreen();
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = true;
    _cam = GetComponent<Camera>();
}

void CameraPrincipale::Reset(float ortoSize) {
    // Running routines must end first, or a zoom would change the new size again on its next step.
    // A glide stopped here posts no `evCameraStopped`.
    StopAllRoutines();
    _cam->orthographicSize = ortoSize;
}

void CameraPrincipale::ZoomIn(float riduzione, float tempo, std::optional<Vec3> pos) {
    // An equal size still starts the routine, so that `pos` is applied.
    if (_cam->orthographicSize >= riduzione) Start(Zoom(riduzione, tempo, pos));
}

void CameraPrincipale::ZoomOut(float aumento, float tempo, std::optional<Vec3> pos) {
    if (_cam->orthographicSize <= aumento) Start(Zoom(aumento, tempo, pos));
}

Routine CameraPrincipale::Glide(Vec3 target, float tempo) {
    for (float t = 0; t < 1;) {
        t = tempo > 0 ? t + DeltaTime() / tempo : 1;
        // Divided by `tempo` twice, so that a long glide stays gentle to its end.
        Owner().SetPosition(Lerp(Owner().Position(), target, tempo > 0 ? SmoothStep(t / tempo) : 1));
        co_await NextFrame{};
    }
    Post(EventBase::evCameraStopped, EventTagName, nullptr);
}

Routine CameraPrincipale::Zoom(float size, float tempo, std::optional<Vec3> pos) {
    if (pos) Owner().SetPosition(*pos);
    // With a zero frame time the step would be 0 and the loop below would end at once, leaving the
    // size as it was.
    if (tempo <= 0 || DeltaTime() == 0) {
        _cam->orthographicSize = size;
        co_return;
    }
    // The step is fixed from the first frame's time: from 5 to 3 in 2 seconds at 0.5 seconds a
    // frame it is -0.5. Its sign makes the loop condition work in both directions.
    const float step = (size - _cam->orthographicSize) / tempo * DeltaTime();
    while ((size - _cam->orthographicSize) * step > 0) {
        _cam->orthographicSize += step;
        co_await NextFrame{};
    }
}

void CameraShake::Describe(Fields& fields) {
    fields("camTransform", camTransform);
    fields("shakeDuration", shakeDuration);
    fields("shakeAmountBig", shakeAmountBig);
    fields("shakeAmountLow", shakeAmountLow);
}

void CameraShake::OnCreate() {
    if (!camTransform) camTransform = Owner();
}

void CameraShake::Shake(bool BigShake) {
    // During a shake the object is displaced, so its rest position is taken only when none is
    // running.
    if (!shaking) originalPos = camTransform->Position();
    Stop(shaking);
    shaking = Start(Tremble(BigShake ? shakeAmountBig : shakeAmountLow));
}

Routine CameraShake::Tremble(float amount) {
    for (const double start = Now(); Now() - start < shakeDuration;) {
        // The offset is added to the rest position, not to the current one, so the shake cannot
        // drift.
        camTransform->SetPosition(originalPos + RandomInsideUnitSphere() * amount);
        co_await NextFrame{};
    }
    camTransform->SetPosition(originalPos);
}

void CameraSizeController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("CameraToResize", CameraToResize);
}

void CameraSizeController::OnCreate() {
    const auto camera = CameraToResize ? CameraToResize : Camera::Main();
    const float aspect = TheScreen().Aspect();
    // Dividing by the aspect keeps the width constant: 16:9 gives 9.6 / 1.778 = 5.4, and 4:3 gives
    // 7.2.
    if (camera) camera->orthographicSize = aspect <= 1 ? kUprightSize : kLandscapeHalfWidth / aspect;
}

}  // namespace ringlets
