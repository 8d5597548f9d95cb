/*
 * Builds panels from templates and fades the backdrop behind them. Both ways of creating a panel
 * end in `MakePanel`, which loads a template and its settings, initializes the copy and shows it;
 * the wait, message and kids-control calls get there through `CreatePanel`. `OnCreate` has to run
 * first, since it finds the container, canvas and backdrop that other methods use without a test.
 * `PanelsCounter` decides whether the backdrop may fade out.
 */
#include "framework/panels/UIManager.h"

#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/Data_UIManager.h"
#include "framework/panels/PanelKidsControl.h"

namespace ringlets {

namespace {

constexpr std::string_view PREFABS_FOLDER = "PanelPrefabs/";
constexpr std::string_view SETTINGS_FOLDER = "PanelPrefabs/PanelTypes/";
constexpr std::string_view PanelsContainerName = "PanelsContainer";
/// The game's own resources, which hold over the framework's.
constexpr std::string_view kGameFolder = "UI/";
constexpr float kBackdropFadeSeconds = 0.3f;
constexpr float kNoConnectionSeconds = 3;

// Tries the game's folder first: for the template of `PanelRate` that is
// "UI/PanelPrefabs/PanelRate", then "PanelPrefabs/PanelRate". The result is null when neither is
// found.
template <class Load>
auto LoadPreferringGames(const Load& load, std::string_view folder, std::string_view name) {
    const auto own = load(Concat(kGameFolder, folder, name));
    return own ? own : load(Concat(folder, name));
}

// The panel is tested when the callback runs, not when it is made, because it may be gone by the
// time a delay ends.
std::function<void()> Hiding(Ref<PanelBase> panel) {
    return [panel] {
        if (panel) panel->Hide();
    };
}

}  // namespace

// Kinds without a template of their own share `PanelBase`. Their settings still go by their own
// name, so `PanelWait` is built from the template "PanelBase" with the settings "PanelWait".
std::string UIManager::GetPrefabName(PanelType::Type panelType) {
    const bool hasOwn =
        panelType == PanelType::Type::PanelRate || panelType == PanelType::Type::PanelKidsControl;
    return std::string{EnumName(hasOwn ? panelType : PanelType::Type::PanelBase)};
}

void UIManager::OnCreate() {
    Singleton::OnCreate();
    if (!IsTheInstance()) return;
    UIData = LoadAsset<Data_UIManager>("UI/Data_UIManager");
    panelsContainer = FindObject(PanelsContainerName);
    if (!panelsContainer)
        panelsContainer = Instantiate(LoadTemplate(Concat(PREFABS_FOLDER, PanelsContainerName)), Owner());
    obscureCanvasGroup = panelsContainer->GetComponentInChildren<CanvasGroup>();
    _containerCanvas = panelsContainer->GetComponent<Canvas>();
    _containerCanvas->SetEnabled(false);
    panelsContainer->GetComponentInChildren<UiImage>()->color = UIData->obscurePanelColor;
}

void UIManager::Register() {
    Singleton::Register();
    Listen(EventBase::evActivateKidsControl, EventBase::evKidsControlEndedOk, EventBase::evKidsControlClosed);
}

void UIManager::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event != EventBase::evActivateKidsControl) {
        // However the gate ended, it may be opened again. Until then `evActivateKidsControl` is
        // ignored, as the exchange below leaves the flag false.
        CanActivateKidsControl = true;
    } else if (std::exchange(CanActivateKidsControl, false)) {
        CreatePanel(PanelType::Type::PanelKidsControl);
    }
}

Ref<PanelBase> UIManager::CreatePanel(PanelType::Type panelType, bool modal, bool isAutoClose,
                                      float secondsToClose) {
    const Ref<PanelBase> panel = MakePanel(GetPrefabName(panelType), EnumName(panelType), *UIData, modal);
    if (isAutoClose) Start(DelayMethodRealtime(Hiding(panel), secondsToClose));
    return panel;
}

Ref<PanelBase> UIManager::CreatePanelByName(std::string_view panelName, std::string_view UI_Data_panel,
                                            bool modal) {
    const auto data =
        UI_Data_panel.empty() ? nullptr : LoadAsset<Data_UIManager>(Concat(kGameFolder, UI_Data_panel));
    return MakePanel(panelName, panelName, data ? *data : *UIData, modal);
}

Ref<PanelBase> UIManager::MakePanel(std::string_view templateName, std::string_view typeName,
                                    const Data_UIManager& data, bool modal) {
    const Ref<SceneObject> original = LoadPreferringGames(LoadTemplate, PREFABS_FOLDER, templateName);
    if (!original) throw Error{Concat("There is no panel template \"", templateName, "\"")};
    const Ref<PanelBase> panel = Instantiate(original, panelsContainer)->GetComponent<PanelBase>();
    panel->Initialize(data, LoadPreferringGames(LoadAsset<PanelType>, SETTINGS_FOLDER, typeName));
    panel->Show(modal);
    return panel;
}

void UIManager::ShowWaitPanel() {
    // A wait panel that is still up is kept, so repeated calls do not stack; one already on its
    // way out is replaced.
    if (panelWait && !panelWait->IsLeaving()) return;
    panelWait = CreatePanel(PanelType::Type::PanelWait);
    panelWait->SetText(Localized("attesa"));
}

void UIManager::HideWaitPanel() {
    if (panelWait) panelWait->Hide();
}

void UIManager::ShowNoConnectionPanel() {
    const Ref<PanelBase> panel = CreatePanel(PanelType::Type::PanelMessage);
    panel->SetText(Localized("noconnessione"));
    After(kNoConnectionSeconds, Hiding(panel));
}

void UIManager::HideAll() {
    for (const auto& child : panelsContainer->Children()) {
        if (const auto panel = child->GetComponent<PanelBase>()) panel->Hide();
    }
    // Zeroed before the fade, as `FadeOutObscurePanel` gives up while the count is above zero.
    PanelsCounter = 0;
    FadeOutObscurePanel();
}

Task<PossibleResponses> UIManager::ShowKidsControl() {
    if (isShowingKidsControl) co_return PossibleResponses::FAILED;
    const auto gate = CreatePanel(PanelType::Type::PanelKidsControl).As<PanelKidsControl>();
    // Set only once the panel exists: if `CreatePanel` throws, a flag already set would make later
    // calls answer `FAILED`.
    isShowingKidsControl = true;

    // Shared with the handler, which may outlive this coroutine. The wait ends with an answer or
    // with the panel itself; a gate that goes without answering counts as `FAILED`.
    const auto firstAnswer = std::make_shared<std::optional<PossibleResponses>>();
    gate->OnResponse.Connect(this, [firstAnswer](PossibleResponses answer) {
        if (!*firstAnswer) *firstAnswer = answer;
    });
    while (gate && !*firstAnswer) co_await NextFrame{};
    isShowingKidsControl = false;
    co_return firstAnswer->value_or(PossibleResponses::FAILED);
}

void UIManager::ShowObscurePanel(std::function<void()> onComplete) {
    FadeBackdrop(true, std::move(onComplete));
}

void UIManager::FadeOutObscurePanel(std::function<void()> onComplete) {
    // When the fade is skipped, `onComplete` is dropped without being called.
    if (PanelsCounter <= 0) FadeBackdrop(false, std::move(onComplete));
}

void UIManager::EnableObscurePanel(bool value) {
    obscureCanvasGroup->SetShown(value);
}

void UIManager::FadeBackdrop(bool isShown, std::function<void()> onComplete) {
    // Ends a fade under way, which would otherwise go on writing the same alpha. The new one runs
    // in real time, so it does not depend on the game's clock.
    KillTweens(obscureCanvasGroup);
    TweenTo(*obscureCanvasGroup, &CanvasGroup::alpha, isShown ? 1 : 0, kBackdropFadeSeconds)
        .SetRealTime()
        .OnComplete([this, isShown, onComplete = std::move(onComplete)] {
            EnableObscurePanel(isShown);
            if (onComplete) onComplete();
            _containerCanvas->SetEnabled(isShown);
        });
}

}  // namespace ringlets
