/*
 * Switches the hub between the game, the library and the parents' tab, turning a landscape app
 * upright for the last. Events come in through OnEvent; Open moves the highlight on the bar at
 * once and starts ChangeTab, which covers and turns the screen where needed and then swaps the
 * pages. The way to the parents' tab leads through the kids' control first, and other events are
 * ignored while it is up. HubMemory sits in the app's state, so it outlasts the scene.
 */
#include "promo/parents/TovarinePlusBarController.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "framework/panels/UIManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/widgets/WaitForLayoutComplete.h"
#include "promo/library/LibraryController.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {

using PlusTab = TovarinePlusBarController::PlusTab;

constexpr float kCoverSeconds = 0.2f;
constexpr int kFrameRate = 60;

/// What one visit of the hub leaves for the next.
struct HubMemory {
    // Becomes Settings when the settings scene is opened, and is used up by the next OnCreate.
    PlusTab lastPanelOpen = PlusTab::Play;
    // Set when the hub is created on a screen taller than wide, and not cleared here afterwards.
    // From then on SwitchToPortrait does nothing.
    bool isPortrait = false;
};

}  // namespace

Routine TovarinePlusBarController::SwitchToPortrait(bool toPortrait) {
    if (AppState<HubMemory>().isPortrait) co_return;
    Screen& screen = TheScreen();
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = toPortrait;
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = !toPortrait;
    // The forced orientation makes the screen turn now, however the device is held. Once the
    // layout has settled, AutoRotation lets it follow the device again, but only between the two
    // directions allowed above.
    screen.orientation = toPortrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    co_await WaitForLayoutComplete{};
    screen.orientation = ScreenOrientation::AutoRotation;
}

void TovarinePlusBarController::RestoreOrientation() {
    // Without a scene manager there is nothing to run the routine on, and the orientation stays as
    // it is.
    if (const auto scenes = SceneManager::Existing()) scenes->Start(SwitchToPortrait(false));
}

void TovarinePlusBarController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("tovarinePlusLibrary", tovarinePlusLibrary);
    fields("tovarineSettings", tovarineSettings);
    fields("playImage", playImage);
    fields("libraryImage", libraryImage);
    fields("parentalImage", parentalImage);
    fields("whiteScreenTransition", whiteScreenTransition);
    fields("selectedScale", selectedScale);
}

void TovarinePlusBarController::OnCreate() {
    OrluxBehaviour::OnCreate();
    HubMemory& memory = AppState<HubMemory>();
    if (TheScreen().Width() < TheScreen().Height()) memory.isPortrait = true;
    TheScreen().targetFrameRate = kFrameRate;
    Select(playImage);
    // The exchange puts Play back, so the parents' tab is reopened for one return only. Open is
    // called directly, without the kids' control. Play had to be selected before this, as Open
    // starts by deselecting the current button.
    if (std::exchange(memory.lastPanelOpen, PlusTab::Play) == PlusTab::Settings)
        Open(PlusTab::Play, PlusTab::Settings, parentalImage);
}

void TovarinePlusBarController::Register() {
    Listen(EventBase::evShowLibraryPlus, EventBase::evShowPlayScene, EventBase::evShowParentalSettings,
           EventBase::evHideParentalSettings, EventBase::evSettingSceneOpen);
}

void TovarinePlusBarController::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                        const Param&) {
    // A second event during the kids' control could put up another one, or change the tab beneath
    // it.
    if (kidsControlInAction) return;
    if (event == EventBase::evShowLibraryPlus) {
        AnalyticsManager::LogEvent(kHubAnalyticsEvent, "Open", "", AnalyticsManager::LOG);
        Open(currentTab, PlusTab::Library, libraryImage);
    } else if (event == EventBase::evShowPlayScene) {
        Open(currentTab, PlusTab::Play, playImage);
    } else if (event == EventBase::evShowParentalSettings) {
        TryToOpenSettings();
    } else if (event == EventBase::evHideParentalSettings) {
        // Names Settings outright because currentTab changes only after ChangeTab's waits and may
        // lag behind. This way the turn back to landscape is always asked for.
        Open(PlusTab::Settings, PlusTab::Play, playImage);
    } else if (event == EventBase::evSettingSceneOpen) {
        RestoreOrientation();
        AppState<HubMemory>().lastPanelOpen = PlusTab::Settings;
    }
}

void TovarinePlusBarController::Open(PlusTab previousTab, PlusTab nextTab, const Ref<UiImage>& button) {
    // Deselect acts only on the current button, so it must come before Select replaces it;
    // otherwise the old button would keep its selected look.
    Deselect(currentSelectedButton);
    Start(ChangeTab(previousTab, nextTab));
    Select(button);
}

void TovarinePlusBarController::Select(const Ref<UiImage>& imageUI) {
    if (imageUI == currentSelectedButton) return;
    currentSelectedButton = imageUI;
    imageUI->sprite = imageUI->Owner().GetComponent<Button>()->pressedSprite;
    imageUI->Owner().SetLocalScale(selectedScale);
}

// Taken by value on purpose: Open passes currentSelectedButton itself, which is cleared below
// while imageUI is still needed.
void TovarinePlusBarController::Deselect(Ref<UiImage> imageUI) {
    if (!imageUI || imageUI != currentSelectedButton) return;
    currentSelectedButton = nullptr;
    imageUI->sprite = imageUI->Owner().GetComponent<Button>()->disabledSprite;
    imageUI->Owner().SetLocalScale(Vec3{1});
}

Routine TovarinePlusBarController::ChangeTab(PlusTab previousTab, PlusTab nextTab) {
    const bool involvesSettings = previousTab == PlusTab::Settings || nextTab == PlusTab::Settings;
    // From Play to Settings in a landscape app the cover goes up, 0.2 s pass, the screen turns,
    // the pages swap, and after another 0.2 s the cover is lifted. From Play to Library, or in an
    // upright app, the pages swap at once with no cover.
    if (involvesSettings && !AppState<HubMemory>().isPortrait) {
        if (whiteScreenTransition) whiteScreenTransition->SetEnabled(true);
        co_await Seconds(kCoverSeconds);
        co_await SwitchToPortrait(nextTab == PlusTab::Settings);
    }
    // Play has no page of its own here: both of these are hidden for it.
    tovarinePlusLibrary->SetShown(nextTab == PlusTab::Library);
    tovarineSettings->SetShown(nextTab == PlusTab::Settings);
    currentTab = nextTab;
    co_await Seconds(kCoverSeconds);
    if (whiteScreenTransition) whiteScreenTransition->SetEnabled(false);
}

Task<> TovarinePlusBarController::TryToOpenSettings() {
    kidsControlInAction = true;
    const PossibleResponses answer = co_await UIManager::Instance()->ShowKidsControl();
    kidsControlInAction = false;
    // Any other answer leaves the tab and the highlighted button as they were, since nothing was
    // changed before asking.
    if (answer == PossibleResponses::YES) Open(currentTab, PlusTab::Settings, parentalImage);
}

}  // namespace ringlets
