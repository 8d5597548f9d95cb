#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ParticleSystem;

/// The particle system of its object, moved and played on demand.
class ManualEmitter final : public OrluxBehaviour {
public:
    ParticleSystem& Particles() const;
    /// Plays until it is stopped.
    void EmitAtPosition(Vec3 position);
    void StopEmitter();
};

}  // namespace ringlets
