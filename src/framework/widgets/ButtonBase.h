#pragma once

#include <memory>
#include <string>

#include "engine/ui/PointerEvents.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class AudioClip;
class AudioSource;
class RectTransform;
class UIAnimation;
class UiImage;

/// An interface button that sounds, squeezes, and posts an event when pressed and when released.
class ButtonBase : public OrluxBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnPointerDown(const PointerEvent& event) override { ButtonPressed(); }
    void OnPointerUp(const PointerEvent& event) override { ButtonReleased(); }
    void OnPointerEnter(const PointerEvent& event) override { PointerEnter(); }
    void OnPointerExit(const PointerEvent& event) override { PointerExit(); }
    virtual void ButtonPressed();
    virtual void ButtonReleased();
    void PointerEnter();
    void PointerExit();

    bool Touched() const { return isTouched; }
    void ThrowReleaseEvent();
    void ScalingAnim(bool maintainScalingAnimation);
    void MakeInvisible();
    /// Fades the image in, then lets it be touched again.
    void Appear();
    void StopInteraction();

    Signal<> OnButtonPressedDown, OnButtonReleased;
    EventBase EventPressed, EventReleased;
    bool Interactable = true;
    /// Whether a release counts only with the finger still on the button.
    bool ReleaseWithPointerOnMe = true;

protected:
    void PlaySound(const std::shared_ptr<AudioClip>& clip);

    bool IsPointerOnButton = false;
    std::shared_ptr<AudioClip> AudioPressed, AudioReleased;
    Ref<UiImage> ImRender;

private:
    void ShowLocalizedText();
    Routine FadeIn();

    bool isTouched = false;
    std::string LocalizationKey;
    Ref<UIAnimation> buttonScaleAnimation;
    Ref<AudioSource> source;
    Ref<RectTransform> rectTransform;
};

}  // namespace ringlets
