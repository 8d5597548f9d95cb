#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace ringlets {

/// Gives a slot the colour of this object's sprite renderer. With that renderer disabled, code can fade
/// and tint a plain sprite while the rig draws it, in the right order and in whatever shape is keyed.
class SlotTint final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<SkeletonAnimation> skeleton;
    std::string slot;
    Ref<SpriteRenderer> source;
    int slotIndex = 0;
};

}  // namespace ringlets
