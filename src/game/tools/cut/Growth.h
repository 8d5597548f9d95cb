#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

/// Makes the hair under the finger grow, from a shaved scalp too.
class HairToolGrowth : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void EndActions(const MyTouch& t) override;

private:
    Feedback HitFeedback() const override { return {EventGame::evHairGrowthFromBase, 1.5f, 2}; }

    bool LoopSoundOn = false;  // this stroke has had its growing sound
};

/// The growth of the moustache.
class MustacheToolGrowth final : public HairToolGrowth {
    static constexpr float kFurReach = 2;
    Aim CurrentAim() const override { return MoustacheOrFur(kFurReach); }
};

}  // namespace ringlets
