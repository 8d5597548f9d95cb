#include "game/character/mood/CharacterStateController.h"

#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

/// The tools that the character has an opinion on, by their exact class. Colouring leaves it unmoved.
constexpr std::pair<std::string_view, MoodTools> kJudgedTools[] = {
    {"HairToolScissors", MoodTools::SCISSORS}, {"HairToolGrowth", MoodTools::GROWTH},
    {"HairToolRazor", MoodTools::RAZOR},       {"MustacheToolScissors", MoodTools::M_SCISSORS},
    {"MustacheToolRazor", MoodTools::M_RAZOR}, {"MustacheToolGrowth", MoodTools::M_GROWTH},
};

}  // namespace

void CharacterStateController::Register() {
    Listen(EventGame::evChangeSlot, EventBase::evEndAnimation, EventGame::evNoInteraction, EventGame::evSleep,
           EventGame::evInteraction, EventGame::evToolAnim, EventGame::evStartPostCheckTutorial,
           EventGame::evToolStart, EventGame::evToolStop, EventGame::evLightningBoltOn,
           EventGame::evLightningBoltOff, EventGame::evSpecialToolGlitter, EventGame::evSpecialToolHat,
           EventGame::evSpecialToolCannon, EventGame::evTestCorrectDress, EventGame::evTestCorrectAttachable,
           EventGame::evResetToIdle);
}

void CharacterStateController::OnUpdate() {
    if (!LockUpdate) StateController::OnUpdate();
}

void CharacterStateController::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                                       const Param& param) {
    if (event == EventGame::evStartPostCheckTutorial) BeginMakeover();
    if (LockUpdate) return;
    StateController::OnEvent(event, tag, sender, param);

    if (event == EventGame::evToolAnim) {
        ReactToTool(param.As<Component>());
    } else if (event == EventGame::evToolStart) {
        JudgeStroke(param.As<Component>(), tag);
    } else if (event == EventGame::evNoInteraction) {
        NotifyEvent(EventGame::evOccasional);
    } else if (event == EventGame::evChangeSlot) {
        Character->SetJumpAnimation();
    } else if (event == EventGame::evTestCorrectDress) {
        if (Character->IsDressCorrect()) Cheer();
    } else if (event == EventGame::evTestCorrectAttachable) {
        if (param.Is<std::string>() && Character->IsAccessoryOk(param.Get<std::string>())) Cheer();
    } else if (event == EventGame::evResetToIdle) {
        // A mood that is still due would show in the photo scene, where nothing returns it to idle.
        Character->ReferenceCheck();
        NotifyEvent(event);
    }
}

void CharacterStateController::BeginMakeover() {
    Character = FindComponent<CharacterController>();
    CurrentState()->SetLastEventReceived(EventBase::evNone);
    LockUpdate = false;
    // The start state is entered now, or the first update would enter the greeting a second time.
    StateController::OnUpdate();
    const bool wasJustChosen = SceneManager::Instance()->GetPreviousSceneName() == Constants::MAIN_SCENE_NAME;
    if (wasJustChosen) NotifyEvent(EventGame::evSpecific);
}

void CharacterStateController::ReactToTool(const Ref<Component>& tool) {
    const std::string type = tool ? tool->TypeName() : "";
    if (type == "HairToolPhon") Character->SetPhonReaction();
    if (type == "LipStickTool") Character->SetLipStickPose();
    if (type == "FaceToolPowder") Character->SetFacePowderReaction();
}

void CharacterStateController::JudgeStroke(const Ref<Component>& tool, std::string_view tag) {
    for (const auto& [type, toolParam] : kJudgedTools) {
        if (!tool || tool->TypeName() != type) continue;
        NotifyEvent(Character->AreYouSatisfied(toolParam, tag) ? EventGame::evSatisfied
                                                               : EventGame::evDisappoint);
    }
}

void CharacterStateController::Cheer() {
    Character->CharacterCorrectFeedback();
    NotifyEvent(EventGame::evTestAttachableOk);
}

}  // namespace ringlets
