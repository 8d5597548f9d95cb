#pragma once

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

/// Draws some slots of a skeleton once more, at a place of its own in the drawing order, so that they
/// show in front of what covers the rest of the figure.
class SlotOverlay final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    Ref<SkeletonAnimation> skeleton;
    std::vector<std::string> slots;
};

}  // namespace ringlets
