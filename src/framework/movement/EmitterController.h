#pragma once

#include "engine/animation/ParticleSystem.h"

namespace ringlets {

/// Switches a particle system on and off, and off when it is itself disabled.
class EmitterController final : public Component {
public:
    void Describe(Fields& fields) override { fields("pSystem", pSystem); }
    void OnDisable() override { StopEmitter(); }

    void StartEmitter() {
        if (!std::exchange(inPlay, true)) pSystem->Play();
    }

    void StopEmitter() {
        if (std::exchange(inPlay, false) && pSystem) pSystem->Stop();
    }

private:
    Ref<ParticleSystem> pSystem;
    bool inPlay = false;
};

}  // namespace ringlets
