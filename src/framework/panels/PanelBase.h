#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/panels/PanelHooks.h"

namespace ringlets {

class ButtonBase;
class Data_UIManager;
class Font;
class PanelType;
class RectTransform;
class Text;
class UIAnimation;
class UiImage;
struct Sprite;

/// The answer of a panel.
enum class PossibleResponses { YES, NO, CANCEL, CLOSE, FAILED };

/// A panel that `UIManager` shows over the game. Its buttons only answer: whoever asked hides it.
class PanelBase : public OrluxBehaviour, public PanelHooks {
public:
    using ClickAction = std::function<void(PossibleResponses, Ref<PanelBase>)>;
    using ClickSignal = Signal<PossibleResponses, Ref<PanelBase>>;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void Unregister() override;

    void PanelSetup(const Ref<PanelType>& type);
    virtual void ComponentsSetup(const Data_UIManager& data);
    void Initialize(const Data_UIManager& data, const Ref<PanelType>& type);
    static Ref<Font> GetLanguageFont(const Data_UIManager& data);

    void SetText(std::string newText);
    void SetAlignment(bool right);
    void SetFrontImage(std::shared_ptr<Sprite> sprite);
    void SetAnimationImage(std::shared_ptr<Sprite> sprite);
    /// Adds the handlers that are not empty. They are dropped with `listener`, which is whatever they
    /// capture.
    void SetButtonsClickActions(const Ref<const Object>& listener, ClickAction okClick,
                                ClickAction cancelClick = {}, ClickAction closeClick = {});

    virtual void Show(bool modal);
    /// Does nothing to a panel that is already leaving.
    virtual void Hide();
    virtual void PopIn(bool modal);
    virtual void PopOut(bool modal);
    bool IsLeaving() const { return isLeaving; }
    void DestroyPanel() { Destroy(Owner()); }

    void InAnimationEnd() override;

    void OkButtonClicked() { OnOkClicked.Raise(PossibleResponses::YES, this); }
    void CancelButtonClicked() { OnCancelClicked.Raise(PossibleResponses::CANCEL, this); }
    void CloseButtonClicked(PossibleResponses response = PossibleResponses::CLOSE) {
        OnCloseClicked.Raise(response, this);
    }

    ClickSignal OnOkClicked, OnCancelClicked, OnCloseClicked;

protected:
    /// What the close button does while the panel is not leaving.
    virtual void OnCloseButton() { CloseButtonClicked(); }
    static void Dress(Text& label, const Data_UIManager& data);

    Ref<Text> text;
    Ref<UiImage> background;

private:
    /// `mostAnimated` is how many modal panels may be open before the next comes without animation.
    void CountIn(bool modal, int mostAnimated);
    void CountOut();
    void Enter();
    void ConnectButton(const Ref<ButtonBase>& button, void (PanelBase::*answer)());
    Routine SpinWaitImage();

    Ref<ButtonBase> okButton, cancelButton, closeButton;
    Ref<UiImage> foreground, waitImage;
    Ref<UIAnimation> enterAnimation, exitAnimation, popAnimation, waitAnimation;
    bool destroyOnOut = true;

    Ref<RectTransform> rectTransform;
    RoutineHandle entering;
    bool IsModal = false;
    bool HasToBeAnimated = true;
    bool isLeaving = false;
};

}  // namespace ringlets
