#pragma once

#include <string>

#include "game/tools/TouchParent.h"

namespace ringlets {

class SkeletonAnimation;

/// A special effect that stands on the table and goes off when it is tapped.
class BaseSpecialTool : public TouchParent, public IListener {
public:
    BaseSpecialTool() { ObjectType = Type::Speciale; }

    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {}
    bool TouchBegan(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

protected:
    using TouchParent::EndActions;
    /// What a tap does.
    virtual void EndActions() { Post(EventGame::evTouchToolEnded); }
    virtual void SkeletonAnimationState_Complete(const std::string& animation) {}
    virtual void SkeletonAnimationState_Event(const std::string& name) {}
    /// Plays an animation of its skeleton, not looped; a tool without a skeleton does its work all the same.
    void PlayAnimation(std::string_view name);

    Ref<SkeletonAnimation> skeletonAnimation;

private:
    void InitialSettings();
};

}  // namespace ringlets
