#pragma once

#include "game/accessories/AttachableRemoval.h"

namespace ringlets {

class CircularMovement;
class ParticleSystem;
class StartStopSoundHandler;

/// The hair dryer. It blows the hair away from the finger's side, and accessories off. It wobbles
/// around its parent, which follows the finger.
class HairToolPhon final : public AttachableRemoval {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;

private:
    Vec2 AirTarget() const;
    void PointAtFace() const;

    Ref<StartStopSoundHandler> startStopSoundHandler;
    /// What is seen of it: drawn blowing to the left, and turned towards the face.
    Ref<SceneObject> nozzle;
    Ref<ParticleSystem> air;
    Ref<CircularMovement> motor;
    Ref<SceneObject> FaceCenter;
};

}  // namespace ringlets
