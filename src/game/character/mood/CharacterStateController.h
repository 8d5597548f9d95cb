#pragma once

#include "framework/state/StateController.h"
#include "game/character/CharacterController.h"

namespace ringlets {

/// Runs the character's mood machine from the makeover's start: hands it the game's events and the
/// moods that follow from them, and plays the reactions that need no state.
class CharacterStateController final : public StateController {
public:
    void Register() override;
    void OnUpdate() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    Ref<CharacterController> Character;

private:
    void BeginMakeover();
    void ReactToTool(const Ref<Component>& tool);
    void JudgeStroke(const Ref<Component>& tool, std::string_view tag);
    void Cheer();

    bool LockUpdate = true;
};

}  // namespace ringlets
