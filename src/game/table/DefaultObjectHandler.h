#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ButtonTool;
class LittleSlotBall;
class SingleSoundHandler;

/// When the table heads for another slot: chooses that slot's tool, lights its light and posts
/// `evChangeSlot`. The first time is silent.
class DefaultObjectHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) override;

    void NextDefaultObject();
    /// Puts the current tool away.
    void SetFakeButton();

private:
    void Choose(ButtonTool& button);
    /// None for a slot without a light.
    Ref<LittleSlotBall> LightOf(int slot) const;

    Ref<SingleSoundHandler> soundHandler;
    std::vector<Ref<ButtonTool>> DefaultObjectsPerIndex;
    Ref<ButtonTool> FakeButton;
    std::vector<Ref<LittleSlotBall>> Palline;

    Ref<LittleSlotBall> currentPallina;
    int currentIndex = 0;
    bool Initialization = false;
};

}  // namespace ringlets
