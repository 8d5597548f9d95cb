#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

class SingleSoundHandler;

/// Cuts each strand at most once a stroke, and leaves a trail.
class HairToolScissors : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

private:
    void DrawTrail(const MyTouch& t);

    Ref<ParticleSystem> smallHair;
    Ref<ParticleSystem> CutTrailPrefab;
    Ref<SingleSoundHandler> soundHandler;
    Ref<ParticleSystem> CutTrail;
};

/// The scissors of the moustache.
class MustacheToolScissors final : public HairToolScissors {
    static constexpr float kFurReach = 1.45f;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

}  // namespace ringlets
