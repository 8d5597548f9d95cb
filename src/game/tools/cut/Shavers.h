#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

class SingleSoundHandler;
class StartStopSoundHandler;

/// Shaves down to the bare scalp.
class HairToolBlade : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    void MoveActions(const MyTouch&) override;
    void EndActions(const MyTouch& t) override;

private:
    Ref<ParticleSystem> smallHair, shavedHair;
    Ref<SingleSoundHandler> soundHandler;
};

/// The blade of the moustache.
class MustacheToolBlade final : public HairToolBlade {
    static constexpr float kFurReach = 0.6f;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

/// The electric razor, which shaves down to stubble.
class HairToolRazor : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void EndActions(const MyTouch& t) override;

private:
    Ref<ParticleSystem> smallHair;
    Ref<StartStopSoundHandler> startStopSoundHandler;
    Ref<SingleSoundHandler> singleSoundHandler;
};

/// The razor of the moustache.
class MustacheToolRazor final : public HairToolRazor {
    static constexpr float kFurReach = 0.7f;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

}  // namespace ringlets
