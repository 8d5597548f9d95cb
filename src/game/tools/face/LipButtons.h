#pragma once

#include <string>
#include <vector>

#include "game/tools/buttons/SkeletonButtonTool.h"

namespace ringlets {

/// One colour of the lipstick, offered while that is the current tool.
class LipStainObject final : public ButtonTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    bool TouchBegan(const MyTouch& t) override;

    /// Offers its colour to the lipstick.
    void SendEvent();
    void SetOrDestroy(bool show);
    void Activate(bool chosen);

private:
    Color NormalColor;  // the lipstick's colour, and its own when chosen
    Color ActiveColor;  // its own when not chosen
    std::string Punta;  // the attachment of the lipstick's tip
};

/// The lipstick on the table, which takes its cap off and lays out its colours.
class LipButtonTool final : public SkeletonButtonTool, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component>, const Param& param) override;
    bool BeganActions(const MyTouch& t) override;

private:
    void SkeletonAnimationState_Event(const std::string& name) override;
    void SetDefaultColor() { Stains.at(0)->SendEvent(); }
    void RefreshStainObjects() { SetStainsShown(true); }
    void SetStainsShown(bool shown);
    Routine StainsAppear();

    std::string SlotPunta;
    std::vector<Ref<LipStainObject>> Stains;
    Ref<SingleSoundHandler> AudioMacchia, AudioTappo, AudioTappoFinal;
    RoutineHandle RefCor;
};

}  // namespace ringlets
