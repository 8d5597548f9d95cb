#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ParticleSystem;

/// The particle system of its object, moved and played on demand.
class ManualEmitter final : public OrluxBehaviour {
public:
    ParticleSystem& Particles() const;
    /// Plays until it is stopped. The object may rest inactive until then, at no cost.
    void EmitAtPosition(Vec3 position);
    void StopEmitter();
};

}  // namespace ringlets
