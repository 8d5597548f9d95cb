#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/lifecycle/Singleton.h"
#include "framework/overlay/OLogControls.h"

namespace ringlets {

class Canvas;
class OPLogView;

/// The debug overlay, on the root of the template "OLogView". Ask `Exists()` first: a release build has none.
class OLogManager final : public Singleton<OLogManager> {
public:
    /// What the removals answer.
    static constexpr int kRemoved = 0, kNotFound = 1;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    bool LogEnable() const override { return _logenable; }
    void SetLogEnable(bool enable) override { _logenable = enable; }

    // The function page. Each answers the new control's id; until the first frame, controls wait.
    int AddUIButton(std::string description, OLogUIButton::ButtonCallDelegate func);
    int AddUIButton(std::string description, OLogUIButton::ButtonTextCallDelegate func);
    int AddUISeparator(std::string description);
    int AddUISlider(std::string desc, float min, float max, float val, OLogUISlider::SliderCallDelegate func);
    int AddUIStepper(std::string desc, int step, int val, OLogUIStepper::StepperCallDelegate func);
    int AddUIToggler(std::string desc, bool val, OLogUIToggler::ToggleCallDelegate func);
    /// Give it options through `GetElementFromID<OLogUIDropdown>`.
    int AddUIDropDown(std::string desc);
    int RemoveUIWithID(int id);
    int RemoveAllUI();

    /// None for a control that is still waiting.
    template <class T>
    Ref<T> GetElementFromID(int id) const {
        const Ref<SceneObject> control = FindControl(id);
        return control ? control->GetComponent<T>() : nullptr;
    }
    Ref<OLogUIButton> GetButtonFromID(int id) const { return GetElementFromID<OLogUIButton>(id); }

    // The information page.
    int AddUIInfo(std::function<std::string()> func);
    void RefreshUIInfo(int id);
    void RefreshAllUIInfos();
    int RemoveInfo(int id);
    int RemoveAllInfos();

    /// Only loggers added before the first frame get a toggle on the settings page.
    void AddInOLogView(Ref<IOLog> item) { _listOfLoggers.push_back(std::move(item)); }
    const std::vector<Ref<IOLog>>& GetLoggers() const { return _listOfLoggers; }

    void OpenLogView();
    void CloseLogView();
    void ShowPanelFunction() { ShowPage("PanelFunction"); }
    void ShowPanelLog() { ShowPage("PanelLog"); }
    void ShowPanelConfig() { ShowPage("PanelConfig"); }
    void ShowPanelInfos() { ShowPage("PanelInfos"); }

private:
    SceneObject& Part(std::string_view name) const { return *Owner().FindDescendant(name); }
    void FillSettingsPage();
    /// Hides all others; no name hides all.
    void ShowPage(std::string_view name);
    template <class Control>
    Control& AddControl(std::string_view templateName);
    Ref<SceneObject> FindControl(int id) const;

    Ref<Canvas> _canvas;
    Ref<OPLogView> _logView;
    Ref<SceneObject> _contentFunction;
    std::vector<Ref<IOLog>> _listOfLoggers;
    std::vector<Ref<SceneObject>> _listToAddPostponed;
    std::map<int, Ref<OLogUILabel>> labels;
    bool _init = false;
    bool _logenable = false;
};

}  // namespace ringlets
