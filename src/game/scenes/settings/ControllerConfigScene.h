#pragma once

#include "game/scenes/BaseSceneController.h"

namespace ringlets {

class PanelBase;
class SingleSoundHandler;

/// The controller of the parents' settings: the sound switches, the reset and the ways out of the game.
class ControllerConfigScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    /// Wipes the portrait, the gallery and the tutorial's mark, and switches all sound on.
    static void ResetPrefs();

private:
    void AskToReset();
    void CloseQuestion();

    Ref<SingleSoundHandler> GenericAudio;
    Ref<PanelBase> Poc;  // the question before a reset, while it is open
};

}  // namespace ringlets
