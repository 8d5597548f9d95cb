/*
 * Declares the panel that shows one photo at a time and the buttons that feed it. A button only
 * posts its event, so the panel hears of a tap through the event system and needs no link from the
 * button.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/platform/Files.h"
#include "engine/ui/UiImage.h"
#include "framework/widgets/ButtonBase.h"

namespace ringlets {

class PanelBase;

/// Shows a photo, just taken or from the gallery, and turns the player's one choice into an event.
class PolaroidManager final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) override;

    // For the panel's clips.
    void PlayShareButton() { Share->SetTrigger(kAppear); }
    void PlayCloseButton() { Close->SetTrigger(kAppear); }
    void PlayAcceptButton() { Accept->SetTrigger(kAppear); }
    void PlayDeleteButton() { Delete->SetTrigger(kAppear); }
    void ResetAllButtons();
    // Lets choices count again once a clip reports the end.
    void DetectPolaroidClosed() { lockActions = false; }

    static std::shared_ptr<Sprite> LoadSprite(const Path& path);
    static std::shared_ptr<Sprite> CreateSprite(const Bytes& bytes);
    void ShowKidsControl();

private:
    // One trigger name serves all four button animators, so each needs a trigger called this.
    static constexpr std::string_view kAppear = "start_animation";

    void Show(std::shared_ptr<Sprite> photo, std::string_view trigger);
    void Choose(const EventBase& choice);
    Animator& Panel() const { return *GetComponent<Animator>(); }

    Ref<UiImage> Photo;
    Ref<Animator> Share, Close, Accept, Delete;
    // Empty until `ShowKidsControl` has run, so it is tested before use.
    Ref<PanelBase> gate;
    // True from an accepted choice until the panel may take another.
    bool lockActions = false;
};

/// A button of the polaroid.
class PolaroidButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void ButtonReleased() override;

private:
    EventBase Event;
};

}  // namespace ringlets
