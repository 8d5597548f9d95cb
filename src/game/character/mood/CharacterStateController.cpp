/*
 * Feeds the mood machine with events and with the verdicts drawn from them. The machine stands
 * still until evStartPostCheckTutorial finds the character, opens LockUpdate and enters the start
 * state. From then on an event goes to the base controller first and then to the branch for its
 * kind. Some branches call the character directly; others ask for its opinion and send the
 * resulting mood back through NotifyEvent.
 */
#include "game/character/mood/CharacterStateController.h"

#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/tools/cut/Growth.h"
#include "game/tools/cut/Scissors.h"
#include "game/tools/cut/Shavers.h"
#include "game/tools/face/FaceTools.h"
#include "game/tools/face/LipStickTool.h"
#include "game/tools/wash/HairToolPhon.h"

namespace ringlets {

namespace {

/// The tools that the character has an opinion on, by their exact class. Colouring leaves it unmoved.
MoodTools MoodOf(const Ref<Component>& tool) {
    if (tool.IsExactly<HairToolScissors>()) return MoodTools::SCISSORS;
    if (tool.IsExactly<HairToolGrowth>()) return MoodTools::GROWTH;
    if (tool.IsExactly<HairToolRazor>()) return MoodTools::RAZOR;
    if (tool.IsExactly<MustacheToolScissors>()) return MoodTools::M_SCISSORS;
    if (tool.IsExactly<MustacheToolRazor>()) return MoodTools::M_RAZOR;
    if (tool.IsExactly<MustacheToolGrowth>()) return MoodTools::M_GROWTH;
    // A class derived from one of these tools ends here too, because the tests match the exact
    // class; a new tool needs its own line to be judged.
    return MoodTools::NONE;
}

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
    // This comes before the lock test because it is what opens the lock. The same event then
    // carries on to the machine below.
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
        // The accessory is named by a string parameter. Its type is tested before Get, and a
        // parameter of another type brings no cheer.
        if (param.Is<std::string>() && Character->IsAccessoryOk(param.Get<std::string>())) Cheer();
    } else if (event == EventGame::evResetToIdle) {
        // A mood that is still due would show in the photo scene, where nothing returns it to idle.
        Character->ReferenceCheck();
        NotifyEvent(event);
    }
}

void CharacterStateController::BeginMakeover() {
    // The character is looked up before the lock opens, since the updates and events let through
    // afterwards use it.
    Character = FindComponent<CharacterController>();
    CurrentState()->SetLastEventReceived(EventBase::evNone);
    LockUpdate = false;
    // The start state is entered now, or the first update would enter the greeting a second time.
    StateController::OnUpdate();
    const bool wasJustChosen = SceneManager::Instance()->GetPreviousSceneName() == Constants::MAIN_SCENE_NAME;
    // Sent only after the update above, so the start state is already entered when evSpecific
    // arrives. Coming from any other scene than the main one, the character skips this.
    if (wasJustChosen) NotifyEvent(EventGame::evSpecific);
}

void CharacterStateController::ReactToTool(const Ref<Component>& tool) {
    if (tool.IsExactly<HairToolPhon>()) Character->SetPhonReaction();
    if (tool.IsExactly<LipStickTool>()) Character->SetLipStickPose();
    if (tool.IsExactly<FaceToolPowder>()) Character->SetFacePowderReaction();
}

void CharacterStateController::JudgeStroke(const Ref<Component>& tool, std::string_view tag) {
    const MoodTools toolParam = MoodOf(tool);
    // Without an opinion neither mood is sent. With HairToolScissors the character is asked about
    // SCISSORS and the tag, and its answer picks evSatisfied or evDisappoint.
    if (toolParam == MoodTools::NONE) return;
    NotifyEvent(Character->AreYouSatisfied(toolParam, tag) ? EventGame::evSatisfied
                                                           : EventGame::evDisappoint);
}

void CharacterStateController::Cheer() {
    Character->CharacterCorrectFeedback();
    NotifyEvent(EventGame::evTestAttachableOk);
}

}  // namespace ringlets
