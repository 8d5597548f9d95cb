/*
 * Looks up the object's particle system anew on each call, and moves the object before starting to
 * play.
 */
#include "game/hair/ManualEmitter.h"

#include "engine/animation/ParticleSystem.h"

namespace ringlets {

ParticleSystem& ManualEmitter::Particles() const {
    return *GetComponent<ParticleSystem>();
}

void ManualEmitter::EmitAtPosition(Vec3 position) {
    Owner().SetPosition(position);
    Particles().Play();
}

void ManualEmitter::StopEmitter() {
    Particles().Stop();
}

}  // namespace ringlets
