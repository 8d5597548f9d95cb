#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

/// Cuts each strand at most once a stroke, and leaves a trail.
class HairToolScissors : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

private:
    Feedback HitFeedback() const override { return {EventGame::evHairCut, 0.05f, 0.3f}; }
    void DrawTrail(const MyTouch& t);

    Ref<ParticleSystem> smallHair;
    Ref<ParticleSystem> CutTrailPrefab;
    Ref<ParticleSystem> CutTrail;
};

/// The scissors of the moustache.
class MustacheToolScissors final : public HairToolScissors {
    static constexpr float kFurReach = 1.45f;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

}  // namespace ringlets
