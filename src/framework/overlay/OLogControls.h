#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace ringlets {

// The controls of the debug overlay. What the callback of a button, a stepper or a toggle throws is dropped.

class IOLog;

/// A control that shows a description in its first text.
class OLogUIControl : public Component {
public:
    void OnFirstFrame() override { UpdateText(_testo); }
    void UpdateText(std::string newText);

protected:
    Ref<Text> Description() const { return Owner().GetComponentInChildren<Text>(); }
    Text& ValueText() const { return *Owner().FindDescendant("TextValue")->GetComponent<Text>(); }

    std::string _testo;
};

/// A heading between controls.
class OLogUISeparator final : public OLogUIControl {
public:
    void InitSeparator(std::string desc) { _testo = std::move(desc); }
};

/// Runs a function when it is clicked.
class OLogUIButton final : public OLogUIControl {
public:
    using ButtonCallDelegate = std::function<void()>;
    using ButtonTextCallDelegate = std::function<void(Ref<Text>)>;

    void InitButton(std::string desc, ButtonCallDelegate func);
    void InitButton(std::string desc, ButtonTextCallDelegate func);
    void OnFirstFrame() override;

private:
    ButtonCallDelegate _onButtonClick;
    ButtonTextCallDelegate _onButtonTextClick;
};

/// Picks a number from a range.
class OLogUISlider final : public OLogUIControl {
public:
    using SliderCallDelegate = std::function<void(float)>;

    void initSlider(float min, float max, float val, std::string desc, SliderCallDelegate functionToCall);
    void OnFirstFrame() override;

    /// None before the first frame.
    std::optional<float> Value() const;
    /// Shows the value even when it lies outside the range.
    void ForceValue(float val);

private:
    Ref<Slider> _slider;
    SliderCallDelegate _onSliderChange;
    float _value = 0, _min = 0, _max = 1;
};

/// Steps a whole number up and down, always short of its bounds.
class OLogUIStepper final : public OLogUIControl {
public:
    using StepperCallDelegate = std::function<void(int)>;

    void initStepper(int step, int val, std::string desc, StepperCallDelegate functionToCall);
    void initStepper(int step, int max, int min, int val, std::string desc,
                     StepperCallDelegate functionToCall);
    void OnFirstFrame() override;

    /// None before the first frame.
    std::optional<int> Value() const { return _init ? std::optional{_value} : std::nullopt; }

private:
    using Limits = std::numeric_limits<int>;

    void Step(int direction);

    StepperCallDelegate _onStepperChange;
    int _value = 0, _step = 1;
    int _max = Limits::max(), _min = Limits::min();
    bool _init = false;
};

/// Switches a logger, or whatever its callback does, on and off.
class OLogUIToggler final : public OLogUIControl {
public:
    using ToggleCallDelegate = std::function<void(bool)>;

    void InitToggler(std::string desc, bool val, ToggleCallDelegate func);
    void InitToggler(std::string desc, const Ref<IOLog>& switched);
    void OnFirstFrame() override;

    Signal<bool> OnToggle;

private:
    Ref<IOLog> logger;
    bool _initialValue = true;
};

/// Shows what a function answers.
class OLogUILabel final : public Component {
public:
    void InitText(std::function<std::string()> func);
    void UpdateText() { Owner().GetComponentInChildren<Text>()->text = labelFunc(); }

private:
    std::function<std::string()> labelFunc;
};

/// Runs the operation of the option that is chosen.
class OLogUIDropdown final : public Component {
public:
    using Operation = std::function<void()>;

    void Describe(Fields& fields) override;
    void Init(std::string desc);
    void AddOption(std::string optionName, Operation operation);
    void AddOptions(const std::vector<std::pair<std::string, Operation>>& optionList);

private:
    Ref<Text> description;
    Ref<Dropdown> dropdown;
    std::vector<Operation> operations;
};

}  // namespace ringlets
