#pragma once

#include <optional>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Camera;

/// Glides and zooms the camera of a landscape scene; it turns the screen to landscape.
class CameraPrincipale final : public OrluxBehaviour {
public:
    void OnCreate() override;

    /// Ends every glide and zoom.
    void Reset(float ortoSize);
    /// Posts `evCameraStopped` after `tempo` seconds.
    void MoveToNextPosition(Vec3 position, float tempo) { Start(Glide(position, tempo)); }
    void MoveToNextPosition(const SceneObject& marker, float tempo) {
        MoveToNextPosition(marker.Position(), tempo);
    }
    /// Each does nothing when the size lies on the other side of its target already.
    void ZoomIn(float riduzione, float tempo, std::optional<Vec3> pos = {});
    void ZoomOut(float aumento, float tempo, std::optional<Vec3> pos = {});

private:
    Routine Glide(Vec3 target, float tempo);
    Routine Zoom(float size, float tempo, std::optional<Vec3> pos);

    Ref<Camera> _cam;
};

/// Shakes an object, its own unless another is given.
class CameraShake final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Shake(bool BigShake);

private:
    Routine Tremble(float amount);

    Ref<SceneObject> camTransform;
    float shakeDuration = 0;   // seconds
    float shakeAmountBig = 0;  // world units
    float shakeAmountLow = 0;
    Vec3 originalPos{0};
    RoutineHandle shaking;
};

/// Sizes a camera so that a landscape screen of any shape shows the same width.
class CameraSizeController final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Camera> CameraToResize;  // the main camera when empty
};

}  // namespace ringlets
