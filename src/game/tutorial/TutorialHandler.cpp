/*
 * Walks the player through a fixed chain of steps, driven by game events and by the end of a
 * touch. The current step decides which event counts, so one that comes out of turn is ignored.
 * Step0 locks the table and the other tools; the table is freed during the swipe step and the
 * tools after the swipe. The chain ends by storing that it is done and posting
 * evStartPostCheckTutorial, which is posted straight away when no tutorial is due.
 */
#include "game/tutorial/TutorialHandler.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "game/common/layout/SceneResizer.h"
#include "game/help/HelpPortraitHandler.h"
#include "game/table/DefaultObjectHandler.h"
#include "game/table/ScrollMenuComponent.h"
#include "game/tools/buttons/SkeletonButtonTool.h"

namespace ringlets {

namespace {

constexpr std::string_view kDonePreference = "Tutorial";
constexpr std::string_view kFirstRunPreference = "First_time_open_app";
constexpr float kShortestStroke = 0.1f;  // world units, on either axis

// Seconds.
constexpr float kPauseBetweenSteps = 1;
constexpr float kTimeToSeePortrait = 3;
constexpr float kTimeToLiftPortrait = 1.5f;
constexpr float kFarewellTime = 3;

}  // namespace

void TutorialHandler::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("Scroll", Scroll);
    fields("combSlot", combSlot);
    fields("helpPortraitHandler", helpPortraitHandler);
    fields("DefaultObjHandler", DefaultObjHandler);
    fields("SceneResizer", resizer);
    fields("Ricrescita", Ricrescita);
    fields("Rasoio", Rasoio);
    fields("Forbici", Forbici);
    fields("Spazzola", Spazzola);
    fields("Lametta", Lametta);
}

void TutorialHandler::Register() {
    TouchObject2D::Register();
    Listen(EventGame::evStart, EventGame::evChangeSlot, EventGame::evButtonCombPressed,
           EventBase::evTransitionAnimOut, EventGame::evTouchHelpPortrait);
}

void TutorialHandler::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // Comes before evStart is handled, while the step is still Start, so CheckTutorial can still
    // answer yes.
    if (event == EventBase::evTransitionAnimOut && CheckTutorial()) DefaultObjHandler->SetFakeButton();
    if (event == EventGame::evStart) CheckTutorial() ? Step0() : Post(EventGame::evStartPostCheckTutorial);
    if (event == EventGame::evButtonCombPressed && step == Step::Comb) Step1();
    if (event == EventGame::evTouchHelpPortrait && step == Step::Portrait) Step3();
    if (event == EventGame::evChangeSlot && step == Step::Swipe) Step4();
}

void TutorialHandler::TouchEnded(const MyTouch& t) {
    TouchObject2D::TouchEnded(t);
    if (step == Step::Combing) Step2(t);
}

bool TutorialHandler::CheckTutorial() const {
    // The step is part of the test, so the answer turns to no as soon as Step0 has run, although
    // the preference is written only in Step4.
    return step == Step::Start && ThePreferences().GetInt(kDonePreference) == 0;
}

void TutorialHandler::Step0() {
    // The table stands elsewhere after an early swipe or a visit to the photo, and is about to be locked.
    Scroll->MoveToSlot(combSlot);
    DefaultObjHandler->SetFakeButton();
    Scroll->SetLock(true);
    helpPortraitHandler->SetInactive();
    SetOtherToolsEnabled(false);
    Show()->SetTrigger("start_tutorial");
    step = Step::Comb;
}

void TutorialHandler::Step1() {
    Show()->SetTrigger("pettine_selezionato");
    // The step stays Comb during the pause, so a touch that ends meanwhile is not taken for a
    // stroke.
    After(kPauseBetweenSteps, [this] { ActivatedStep2(); });
}

void TutorialHandler::Step2(const MyTouch& t) {
    const Vec3 stroke = glm::abs(WorldPoint(t) - initialTouchPosition);
    // One axis is enough: 0.05 by 0.2 counts as combing, 0.05 by 0.08 does not. The step is
    // unchanged after a short stroke, so the player can try again.
    if (stroke.x <= kShortestStroke && stroke.y <= kShortestStroke) return;
    Show()->SetTrigger("personaggio_pettinato");
    Show()->SetBool("isiPad", resizer->GetDeviceType() == SceneResizer::EnumDevice::iPad_Pro);
    // Set at once, so further strokes do nothing while the portrait waits to be activated.
    step = Step::Portrait;
    After(kPauseBetweenSteps, [this] { helpPortraitHandler->SetActive(); });
}

void TutorialHandler::Step3() {
    // Must be set before UnlockSwipe posts evTouchHelpPortrait itself, or that event would lead
    // back into this step.
    step = Step::Swipe;
    Show()->SetTrigger("quadro_toccato");
    Start(UnlockSwipe());
}

Routine TutorialHandler::UnlockSwipe() {
    co_await Seconds(kTimeToSeePortrait);
    Post(EventGame::evTouchHelpPortrait);
    helpPortraitHandler->StartAnimation();
    co_await Seconds(kTimeToLiftPortrait);
    // The table is freed about 4.5 seconds after the touch, once the portrait has been shown and
    // lifted.
    Scroll->SetLock(false);
}

void TutorialHandler::Step4() {
    SetOtherToolsEnabled(true);
    Show()->SetTrigger("swipe_effettuato");
    // No event matches this step, so later slides of the table do not run the ending again.
    step = Step::Nothing;
    // Stored before the farewell, so the record does not depend on that pause running to its end.
    ThePreferences().SetInt(kDonePreference, 1);
    ThePreferences().SetInt(kFirstRunPreference, 0);
    After(kFarewellTime, [this] {
        Post(EventGame::evStartPostCheckTutorial);
        // Disabled last, after the event that lets the game go on has been posted.
        SetEnabled(false);
    });
}

// Covers the tools other than the comb, which the player needs for the first steps.
void TutorialHandler::SetOtherToolsEnabled(bool enabled) {
    for (const auto& button : {Ricrescita, Rasoio, Forbici, Spazzola, Lametta}) button->SetIsEnable(enabled);
}

Ref<Animator> TutorialHandler::Show() const {
    return GetComponent<Animator>();
}

}  // namespace ringlets
