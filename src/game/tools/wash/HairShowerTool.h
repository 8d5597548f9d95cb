#pragma once

#include <vector>

#include "game/accessories/AttachableRemoval.h"

namespace ringlets {

class ParticleSystem;
class Rigidbody2D;
class StartStopSoundHandler;

/// The shower head. Its water wets, and washes off, whatever lies in a column as wide as its reach.
/// Let go, it is left to its joints.
class HairShowerTool final : public AttachableRemoval {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;

private:
    bool IsUnderWater(const SceneObject& object) const;
    void RinseFace() const;
    void PlayWater() const;

    std::vector<Ref<ParticleSystem>> PSystems;
    Ref<StartStopSoundHandler> startStopSoundHandler;
    Ref<Rigidbody2D> rBody;
};

}  // namespace ringlets
