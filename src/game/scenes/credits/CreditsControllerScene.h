#pragma once

#include "game/scenes/BaseSceneController.h"

namespace ringlets {

class SingleSoundHandler;

/// The controller of the credits, which plays their ambience until the player goes back.
class CreditsControllerScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    Ref<SingleSoundHandler> ambience;
};

}  // namespace ringlets
