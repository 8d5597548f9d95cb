#pragma once

#include "game/accessories/AttachableObject.h"

namespace ringlets {

class ParticleSystem;

/// A heap of shampoo foam. It swells, stays while it is attached, and shrinks away instead of falling.
class BubbleObject final : public AttachableObject {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    bool IsBubble() const override { return true; }

    void DestroyMe() override;
    void PushAway() override;

    /// Lets small bubbles rise from it.
    void PlayBubble();
    void StopBubble();

private:
    void AttachToBody(Region region) override;
    Routine Appear();
    Routine Disappear();
    void Grow(float step);

    Ref<ParticleSystem> bollicina;
    Ref<SingleSoundHandler> AudioBollicina;
    float finalScale = 1;
    int numberOfParticles = 0;
    bool CanDisappear = false;
    bool isCountedByFace = false;
};

}  // namespace ringlets
