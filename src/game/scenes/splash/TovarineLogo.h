#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class SingleSoundHandler;
class SkeletonAnimation;
class TrackEntry;

/// The maker's logo, which leads on to the home scene: through the intro video on the first start.
class TovarineLogo final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;
    /// A parental gate has been answered or closed.
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    Task<> PlayLogoAnimation();

private:
    enum class Stage { Playing, WaitingForGate, Leaving };

    void SkeletonAnimationState_Complete(const TrackEntry& entry);
    Task<> StartNewSceneAsync();

    std::string AnimationLogo;
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<SingleSoundHandler> soundHandler;
    bool SlowInit = false;  // shows the intro video on every start
    Stage stage = Stage::Playing;
};

}  // namespace ringlets
