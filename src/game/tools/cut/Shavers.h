#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

/// Shaves down to the bare scalp.
class HairToolBlade : public StrandTool {
public:
    void Describe(Fields& fields) override;

    void MoveActions(const MyTouch&) override;
    void EndActions(const MyTouch& t) override;

private:
    Feedback HitFeedback() const override { return {EventGame::evHairBlade, 0.15f, 0.25f}; }

    Ref<ParticleSystem> smallHair, shavedHair;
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

    void MoveActions(const MyTouch&) override;
    void EndActions(const MyTouch& t) override;

private:
    Feedback HitFeedback() const override { return {EventGame::evHairRazor, 0.05f, 0.15f}; }

    Ref<ParticleSystem> smallHair;
};

/// The razor of the moustache.
class MustacheToolRazor final : public HairToolRazor {
    static constexpr float kFurReach = 0.7f;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

}  // namespace ringlets
