#pragma once

#include <string>

#include "game/tools/buttons/ButtonTool.h"

namespace ringlets {

class SkeletonAnimation;

/// A button that is its tool, standing on the table: it jumps up and grows when it is selected.
class SkeletonButtonTool : public ButtonTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Selected() override;
    void Deselected() override;

protected:
    /// Finds the object's skeleton, the first time.
    virtual void CheckAndSet();
    void CheckAndSetScale() override;
    /// The skeleton has passed the event key of that name.
    virtual void SkeletonAnimationState_Event(const std::string& name) {}

    Ref<SkeletonAnimation> skeletonAnimation;
    std::string Up = "Up";
    std::string Down = "Down";
    std::string Idle = "Idle";
};

/// The shampoo's button, whose bubbles pop audibly.
class ButtonShampoo final : public SkeletonButtonTool {
public:
    void Describe(Fields& fields) override;

private:
    void SkeletonAnimationState_Event(const std::string& name) override;

    Ref<SingleSoundHandler> AudioBolla;
};

}  // namespace ringlets
