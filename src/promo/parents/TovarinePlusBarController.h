#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class CanvasGroup;
class UiImage;

/// The hub's bar. It switches between the game, the library and, behind the parental gate, the parents' tab.
class TovarinePlusBarController final : public OrluxBehaviour, public IListener {
public:
    enum class PlusTab { Play = 0, Library = 1, Settings = 3 };

    /// Turns a landscape app upright for the parents' tab, or back. An upright app is left alone.
    static Routine SwitchToPortrait(bool toPortrait);
    /// Turns it back in a routine that outlives the scene.
    static void RestoreOrientation();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

private:
    void Open(PlusTab previousTab, PlusTab nextTab, const Ref<UiImage>& button);
    void Select(const Ref<UiImage>& imageUI);
    void Deselect(Ref<UiImage> imageUI);
    Routine ChangeTab(PlusTab previousTab, PlusTab nextTab);
    Task<> TryToOpenSettings();

    Ref<CanvasGroup> tovarinePlusLibrary, tovarineSettings;
    // Each is on a button, whose pressed sprite is the selected look and whose disabled one the other.
    Ref<UiImage> playImage, libraryImage, parentalImage;
    Ref<UiImage> whiteScreenTransition;  // covers the screen while it turns; may be absent
    Vec3 selectedScale{1.15f};

    Ref<UiImage> currentSelectedButton;
    PlusTab currentTab = PlusTab::Play;
    bool kidsControlInAction = false;
};

}  // namespace ringlets
