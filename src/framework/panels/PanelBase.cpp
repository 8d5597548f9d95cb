/*
 * Runs a panel from its setup to its exit. `Initialize` applies the type's size and parts, then
 * fills in sprites, font and colour; `Show` or `PopIn` brings the panel in, and `Hide` or `PopOut`
 * takes it out. All four share the modal counter in `UIManager`, which decides whether `Show`
 * animates, and `isLeaving`, which blocks button answers and a second exit. The in and out hooks
 * run from the callbacks of the enter and exit animations, and the end of the exit can destroy the
 * panel.
 */
#include "framework/panels/PanelBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/Data_UIManager.h"
#include "framework/panels/UIManager.h"
#include "framework/widgets/ButtonBase.h"
#include "framework/widgets/UIAnimator.h"

namespace ringlets {

namespace {

constexpr int kMostShownWithAnimation = 3;
constexpr int kMostPoppedWithAnimation = 1;

Ref<UiImage> ImageOf(const Ref<ButtonBase>& button) {
    return button ? button->GetComponent<UiImage>() : nullptr;
}

void SetActive(const Ref<Component>& part, bool isShown) {
    if (part) part->Owner().SetActive(isShown);
}

void Enable(const Ref<Component>& part, bool isShown) {
    if (part) part->SetEnabled(isShown);
}

// A sprite authored on the panel wins; the default only fills a gap.
void GiveDefaultSprite(const Ref<UiImage>& image, const std::shared_ptr<Sprite>& sprite) {
    if (image && !image->sprite) image->sprite = sprite;
}

}  // namespace

void PanelBase::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    DescribeSounds(fields);
    fields("okButton", okButton);
    fields("cancelButton", cancelButton);
    fields("closeButton", closeButton);
    fields("text", text);
    fields("background", background);
    fields("foreground", foreground);
    fields("waitImage", waitImage);
    fields("enterAnimation", enterAnimation);
    fields("exitAnimation", exitAnimation);
    fields("popAnimation", popAnimation);
    fields("waitAnimation", waitAnimation);
    fields("destroyOnOut", destroyOnOut);
}

void PanelBase::OnCreate() {
    OrluxBehaviour::OnCreate();
    rectTransform = RectTransform::Of(Owner());
    source = Owner().GetOrAddComponent<AudioSource>();
    // `OutAnimationEnd` raises this signal, so the panel is destroyed when its exit animation has
    // ended, not when `Hide` is called.
    if (destroyOnOut) OnOutAnimationEnded.Connect(this, &PanelBase::DestroyPanel);
}

void PanelBase::Register() {
    OrluxBehaviour::Register();
    ConnectButton(okButton, &PanelBase::OkButtonClicked);
    ConnectButton(cancelButton, &PanelBase::CancelButtonClicked);
    ConnectButton(closeButton, &PanelBase::OnCloseButton);
}

void PanelBase::Unregister() {
    OrluxBehaviour::Unregister();
    for (const auto& button : {okButton, cancelButton, closeButton}) {
        if (button) button->OnButtonReleased.Disconnect(this);
    }
}

void PanelBase::ConnectButton(const Ref<ButtonBase>& button, void (PanelBase::*answer)()) {
    const Ref<UiImage> image = ImageOf(button);
    // A button without an enabled image gets no handler, so it cannot answer.
    if (!image || !image->Enabled()) return;
    // A second finger must not turn a "no" into a "yes" while the panel leaves.
    button->OnButtonReleased.Connect(this, [this, answer] {
        if (!isLeaving) (this->*answer)();
    });
}

void PanelBase::PanelSetup(const Ref<PanelType>& type) {
    // Without a type, the panel keeps its authored size and parts.
    if (!type) return;
    rectTransform->SetSizeDelta(type->size);
    SetActive(okButton, type->okButton);
    SetActive(cancelButton, type->cancelButton);
    SetActive(closeButton, type->closeButton);
    SetActive(waitImage, type->waitImage);
    Enable(text, type->text);
    Enable(background, type->background);
    Enable(foreground, type->foreground);
}

void PanelBase::ComponentsSetup(const Data_UIManager& data) {
    GiveDefaultSprite(ImageOf(okButton), data.okButton);
    GiveDefaultSprite(ImageOf(cancelButton), data.cancelButton);
    GiveDefaultSprite(ImageOf(closeButton), data.closeButton);
    GiveDefaultSprite(background, data.background);
    GiveDefaultSprite(foreground, data.foreground);
    // Unlike the sprites above, this replaces an authored wait image.
    SetAnimationImage(data.waitImage);
    if (text) Dress(*text, data);
}

void PanelBase::Initialize(const Data_UIManager& data, const Ref<PanelType>& type) {
    PanelSetup(type);
    ComponentsSetup(data);
}

Ref<Font> PanelBase::GetLanguageFont(const Data_UIManager& data) {
    const std::string code = LocalizationManager::Instance()->getShortLanguage();
    if (code == "ar") return data.arabicFont;
    // The prefix also takes longer codes such as "zh-TW"; the other languages need an exact match,
    // and everything else gets the default font.
    if (code.starts_with("zh")) return data.chineseFont;
    if (code == "ru") return data.russianFont;
    if (code == "ja") return data.japaneseFont;
    return data.defaultFont;
}

void PanelBase::Dress(Text& label, const Data_UIManager& data) {
    label.font = GetLanguageFont(data);
    // Any other authored colour, such as a dark grey, is kept.
    if (label.color == kBlack || label.color == kWhite) label.color = data.fontColor;
}

void PanelBase::SetText(std::string newText) {
    if (text) text->text = std::move(newText);
}

void PanelBase::SetAlignment(bool right) {
    // False leaves the authored alignment alone; it does not set the text to the left.
    if (text && right) text->alignment = Alignment::Right;
}

void PanelBase::SetFrontImage(std::shared_ptr<Sprite> sprite) {
    if (foreground) foreground->sprite = std::move(sprite);
}

void PanelBase::SetAnimationImage(std::shared_ptr<Sprite> sprite) {
    if (waitImage) waitImage->sprite = std::move(sprite);
}

void PanelBase::SetButtonsClickActions(const Ref<const Object>& listener, ClickAction okClick,
                                       ClickAction cancelClick, ClickAction closeClick) {
    if (okClick) OnOkClicked.Connect(listener, std::move(okClick));
    if (cancelClick) OnCancelClicked.Connect(listener, std::move(cancelClick));
    if (closeClick) OnCloseClicked.Connect(listener, std::move(closeClick));
}

void PanelBase::Show(bool modal) {
    CountIn(modal, kMostShownWithAnimation);
    // `CountIn` may just have cleared this flag, so it has to run first. Such a panel skips both
    // the obscure panel and its own entrance.
    if (!HasToBeAnimated) return;
    // The entrance starts from the obscure panel's callback. The panel may be gone by then, which
    // is why the reference is tested.
    UIManager::Instance()->ShowObscurePanel([panel = Ref{this}] {
        if (panel) panel->Enter();
    });
}

void PanelBase::Enter() {
    // `Hide` may have been called before the obscure panel's callback came; entering now would
    // bring back a leaving panel.
    if (isLeaving || !enterAnimation) return;
    entering = Start(enterAnimation->Play(
        rectTransform, [this] { InAnimationStart(); }, [this] { InAnimationEnd(); }));
}

void PanelBase::Hide() {
    // A second pass would take the same modal panel off the shared counter twice.
    if (isLeaving) return;
    CountOut();
    // An entrance still under way would fight the exit, and its end would cut the exit's sound.
    if (entering) KillTweens(Owner());
    Stop(entering);
    if (exitAnimation) {
        Start(exitAnimation->Play(
            rectTransform, [this] { OutAnimationStart(); }, [this] { OutAnimationEnd(); }));
    }
    if (HasToBeAnimated) UIManager::Instance()->FadeOutObscurePanel();
}

void PanelBase::PopIn(bool modal) {
    // The count is kept as in `Show`, but the pop animation plays whatever `HasToBeAnimated` says.
    CountIn(modal, kMostPoppedWithAnimation);
    UIManager::Instance()->ShowObscurePanel();
    UIAnimator::PlayAnimation(*rectTransform, popAnimation, /*isBackwards=*/false);
}

void PanelBase::PopOut(bool modal) {
    if (isLeaving) return;
    CountOut();
    UIManager::Instance()->FadeOutObscurePanel();
    UIAnimator::PlayAnimation(*rectTransform, popAnimation, /*isBackwards=*/true);
}

void PanelBase::CountIn(bool modal, int mostAnimated) {
    isLeaving = false;
    // A panel that is not modal switches the obscure panel off and leaves the counter alone.
    if (!modal) return UIManager::Instance()->EnableObscurePanel(false);
    IsModal = true;
    // The counter already includes this panel. With a limit of 3, the third modal panel makes it 3
    // and still animates; the fourth makes it 4 and does not.
    if (++UIManager::Instance()->PanelsCounter > mostAnimated) HasToBeAnimated = false;
}

void PanelBase::CountOut() {
    isLeaving = true;
    // Only a panel that was counted in as modal lowers the counter; the one that brings it to 0
    // may animate again.
    if (IsModal && --UIManager::Instance()->PanelsCounter == 0) HasToBeAnimated = true;
}

void PanelBase::InAnimationEnd() {
    Start(SpinWaitImage());
    PanelHooks::InAnimationEnd();
}

Routine PanelBase::SpinWaitImage() {
    // The conditions are tested between plays, so a turn under way is finished before the loop
    // ends. Without an animation or an image, the routine ends at once.
    while (!isLeaving && waitAnimation && waitImage && waitImage->IsLive()) {
        co_await waitAnimation->Play(waitImage->Rectangle(), nullptr, nullptr);
    }
}

}  // namespace ringlets
