#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/lifecycle/Singleton.h"
#include "framework/panels/PanelBase.h"
#include "framework/panels/PanelType.h"

namespace ringlets {

class Canvas;
class CanvasGroup;

/// Makes every panel, and keeps the backdrop that dims and blocks the game behind them.
class UIManager final : public Singleton<UIManager>, public IListener {
public:
    using PossibleResponses = ringlets::PossibleResponses;

    static std::string GetPrefabName(PanelType::Type panelType);

    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    // Both throw when there is no such template. `secondsToClose` is real time.
    Ref<PanelBase> CreatePanel(PanelType::Type panelType, bool modal = true, bool isAutoClose = false,
                               float secondsToClose = 0);
    Ref<PanelBase> CreatePanelByName(std::string_view panelName, std::string_view UI_Data_panel = "",
                                     bool modal = true);

    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowNoConnectionPanel();
    void HideAll();
    /// Opens the parental gate and gives its first answer: `YES` or `FAILED`, which also comes at once
    /// while an earlier call is still waiting.
    Task<PossibleResponses> ShowKidsControl();

    // A fade that starts drops the completion of the one under way.
    void ShowObscurePanel(std::function<void()> onComplete = {});
    /// Does nothing while a modal panel is open.
    void FadeOutObscurePanel(std::function<void()> onComplete = {});
    void EnableObscurePanel(bool value);

    Ref<Data_UIManager> UIData;
    /// How many modal panels are open.
    int PanelsCounter = 0;

private:
    Ref<PanelBase> MakePanel(std::string_view templateName, std::string_view typeName,
                             const Data_UIManager& data, bool modal);
    void FadeBackdrop(bool isShown, std::function<void()> onComplete);

    Ref<SceneObject> panelsContainer;
    Ref<Canvas> _containerCanvas;
    Ref<CanvasGroup> obscureCanvasGroup;
    Ref<PanelBase> panelWait;
    bool CanActivateKidsControl = true;
    bool isShowingKidsControl = false;
};

}  // namespace ringlets
