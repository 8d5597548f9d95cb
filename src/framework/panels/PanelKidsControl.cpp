/*
 * Asks for the sum of two random numbers and reports the outcome. A press goes to `Pass` or
 * `Refuse`; `animationRun` blocks further presses until a new sum is set. `OutAnimationEnd` gives
 * the final response, for which `_endedOk` remembers whether the answer was right.
 */
#include "framework/panels/PanelKidsControl.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/Data_UIManager.h"

namespace ringlets {

namespace {

constexpr int kLargestSum = 8;
constexpr Vec3 kShakeStrength{3, 0, 0};  // canvas units
constexpr int kShakeVibrato = 15;
constexpr float kShakeSeconds = 0.5f;
constexpr float kSecondsAfterWrongAnswer = 1.2f;

}  // namespace

void PanelKidsControl::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    fields("TextOperation", operation);
    fields("numberButtons", numberButtons);
    fields.Method("buttonNumberPressed", this, &PanelKidsControl::buttonNumberPressed);
}

void PanelKidsControl::OnCreate() {
    PanelBase::OnCreate();
    GenerateNewOperation();
    SetText(Localized("kidscontrol_title"));
}

void PanelKidsControl::ComponentsSetup(const Data_UIManager& data) {
    PanelBase::ComponentsSetup(data);
    Dress(*operation, data);
    background->sprite = data.kidsControlImages->GetSprite("panel_kids_control_background");
    // Sprites are named "1", "2" and so on, so the buttons must be listed in that order.
    for (int digit = 1; const Ref<UiImage>& button : numberButtons) {
        button->sprite = data.kidsControlImages->GetSprite(Concat(digit++));
    }
}

void PanelKidsControl::GenerateNewOperation() {
    const int a = RandomRange(1, kLargestSum);
    // The bounds fit a draw that excludes its upper end: `a` is 1 to 7, and for `a` = 5, `b` is 1
    // to 3, so the sum never passes 8.
    const int b = RandomRange(1, kLargestSum - a + 1);
    result = a + b;
    operation->text = Concat(a, "+", b, "=");
}

void PanelKidsControl::buttonNumberPressed(int number) {
    if (animationRun || IsLeaving()) return;
    ++NumberOfAttempts;
    animationRun = true;
    if (number == result) {
        Pass();
    } else {
        Start(Refuse());
    }
}

void PanelKidsControl::Pass() {
    // This must be set before the panel leaves, because `OutAnimationEnd` chooses between `CLOSE`
    // and `FAILED` by it.
    _endedOk = true;
    Post(EventBase::evKidsControlEndedOk, EventTagName, nullptr);
    Hide();
    CloseButtonClicked(PossibleResponses::YES);
    OnResponse.Raise(PossibleResponses::YES);
}

Routine PanelKidsControl::Refuse() {
    TweenShake(Owner(), kShakeStrength, kShakeVibrato, kShakeSeconds);
    co_await Seconds(kSecondsAfterWrongAnswer);
    // The close button still works during the wait, so the panel may already be leaving.
    if (IsLeaving()) co_return;
    // The third wrong answer hides the panel and leaves `animationRun` set, so no fourth try gets
    // in.
    if (NumberOfAttempts >= NumberMaxOfAttempts) {
        Hide();
    } else {
        GenerateNewOperation();
        animationRun = false;
    }
}

void PanelKidsControl::OnCloseButton() {
    DeactivateOnClose();
    PanelBase::OnCloseButton();
}

void PanelKidsControl::OutAnimationEnd() {
    PanelBase::OutAnimationEnd();
    // This raises the signal directly, so the `isLeaving` test on the button does not hold it
    // back.
    CloseButtonClicked();
    if (!_endedOk) Post(EventBase::evKidsControlEndedFail, EventTagName, nullptr);
    OnResponse.Raise(_endedOk ? PossibleResponses::CLOSE : PossibleResponses::FAILED);
    Post(EventBase::evKidsControlClosed, EventTagName, nullptr);
}

}  // namespace ringlets
