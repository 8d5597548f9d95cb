#pragma once

#include "game/scenes/BaseSceneController.h"

namespace ringlets {

class SingleSoundHandler;

/// The controller of the character choice, which sends the first figure chosen to the makeover.
class ControllerMainScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) override;

private:
    void Choose(const CharacterData& character);

    Ref<SingleSoundHandler> SelectionAudio, GenericAudio;
    bool hasBeenSelected = false;
};

}  // namespace ringlets
