/*
 * Turns pointer events into a button's sound, squeeze, posted event and signal. Presses and
 * releases pass through the same steps in the same order, and both stop at once if the button is
 * not interactable. A release has one more gate, the pointer's place, which entering and leaving
 * the button keep up to date. Hiding and fading work on the image's alpha and its raycast flag
 * together.
 */
#include "framework/widgets/ButtonBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/widgets/UIAnimator.h"

namespace ringlets {

namespace {

// From alpha 0 the fade takes half a second; a frame of 0.02 seconds adds 0.04.
constexpr float kFadeInRate = 2;  // alpha a second
// Slightly under 1, so that rounding in the added steps cannot cost the fade another frame.
constexpr float kOpaque = 0.999f;

}  // namespace

void ButtonBase::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("EventPressedName", EventPressed);
    fields("EventReleasedName", EventReleased);
    fields("Interactable", Interactable);
    fields("ReleaseWithPointerOnMe", ReleaseWithPointerOnMe);
    fields("LocalizationKey", LocalizationKey);
    fields("AudioPressed", AudioPressed);
    fields("AudioReleased", AudioReleased);
    fields("buttonScaleAnimation", buttonScaleAnimation);
}

void ButtonBase::OnCreate() {
    OrluxBehaviour::OnCreate();
    ImRender = GetComponent<UiImage>();
    source = Owner().GetOrAddComponent<AudioSource>();
    rectTransform = RectTransform::Of(Owner());
    const Ref<SceneObject> highlight = Owner().FindChild("ImageForAppleTv");
    if (const auto imHighlighted = highlight ? highlight->GetComponent<UiImage>() : nullptr)
        imHighlighted->SetEnabled(false);
}

void ButtonBase::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!LocalizationKey.empty()) ShowLocalizedText();
}

void ButtonBase::OnDestroy() {
    OrluxBehaviour::OnDestroy();
    // Finishes tweens still running on the object, such as a squeeze, so that none outlives it.
    KillTweens(Owner(), /*complete=*/true);
}

void ButtonBase::ButtonPressed() {
    if (!Interactable) return;
    PlaySound(AudioPressed);
    ScalingAnim(true);
    if (EventPressed) Post(EventPressed, EventTagName, nullptr);
    // Set before the signal is raised, so its listeners already find `Touched()` true.
    isTouched = true;
    OnButtonPressedDown.Raise();
}

void ButtonBase::ButtonReleased() {
    if (!Interactable) return;
    PlaySound(AudioReleased);
    ScalingAnim(false);
    isTouched = false;
    ThrowReleaseEvent();
}

void ButtonBase::PointerEnter() {
    if (Interactable) IsPointerOnButton = true;
}

void ButtonBase::PointerExit() {
    if (Interactable) IsPointerOnButton = false;
}

void ButtonBase::ThrowReleaseEvent() {
    // This gate holds back only the event and the signal; the sound and the squeeze of
    // `ButtonReleased` have already begun.
    if (ReleaseWithPointerOnMe && !IsPointerOnButton) return;
    if (EventReleased) Post(EventReleased, EventTagName, nullptr);
    OnButtonReleased.Raise();
}

void ButtonBase::ScalingAnim(bool maintainScalingAnimation) {
    // A press plays the animation forwards and a release plays it backwards, hence the negation.
    UIAnimator::PlayAnimation(*rectTransform, buttonScaleAnimation, !maintainScalingAnimation);
}

void ButtonBase::MakeInvisible() {
    StopInteraction();
    ImRender->color.a = 0;
}

void ButtonBase::Appear() {
    Start(FadeIn());
}
void ButtonBase::StopInteraction() {
    ImRender->raycastTarget = false;
}

void ButtonBase::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (clip) source->PlayOneShot(clip);
}

void ButtonBase::ShowLocalizedText() {
    const std::string text = Localized(LocalizationKey);
    for (const auto& label : Owner().GetComponentsInChildren<Text>())
        label->text = text.empty() ? "! NO LANG !" : text;
}

Routine ButtonBase::FadeIn() {
    while (ImRender->color.a < kOpaque) {
        ImRender->color.a = Clamp01(ImRender->color.a + kFadeInRate * DeltaTime());
        co_await NextFrame{};
    }
    // Touches come back only once the loop has ended, so a half-faded button cannot be pressed
    // after `MakeInvisible`.
    ImRender->raycastTarget = true;
}

}  // namespace ringlets
