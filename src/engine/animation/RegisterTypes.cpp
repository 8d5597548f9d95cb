/*
 * Adds the animation components to the registry in one call; a new component class needs its
 * header and its name in a list here.
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/Cloth.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SlotOverlay.h"
#include "engine/animation/SlotTint.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, SkeletonAnimation, BoneFollower, BoneDriver, SlotTint, SlotOverlay>();
    types.Add<ParticleSystem, VideoPlayer, Cloth>();
}

}  // namespace ringlets
