/*
 * Implements the controls of the debug overlay. For most of them an init method only stores the
 * text, the values and the callbacks, and the first frame then finds the child widgets, connects
 * them and shows what was stored, so init has to come before it. The label and the dropdown
 * differ: their init methods write to the widgets at once.
 */
#include "framework/overlay/OLogControls.h"

#include <cstdint>

#include "engine/core/Strings.h"
#include "framework/lifecycle/IOLog.h"

namespace ringlets {

namespace {

/// A debugging aid that fails must not disturb the game that it is there to examine.
void CallQuietly(const auto& callback, const auto&... arguments) {
    try {
        // An empty callback is skipped, which lets a button call both of its kinds without
        // checking which one was set.
        if (callback) callback(arguments...);
    } catch (const std::exception&) {
    }
}

}  // namespace

void OLogUIControl::UpdateText(std::string newText) {
    // The text is also stored, so one set before the first frame is shown again when that frame
    // calls this with `_testo`.
    Description()->text = _testo = std::move(newText);
}

void OLogUIButton::InitButton(std::string desc, ButtonCallDelegate func) {
    _testo = std::move(desc);
    _onButtonClick = std::move(func);
}

// Each overload sets only its own callback. A button given both runs the plain one first.
void OLogUIButton::InitButton(std::string desc, ButtonTextCallDelegate func) {
    _testo = std::move(desc);
    _onButtonTextClick = std::move(func);
}

void OLogUIButton::OnFirstFrame() {
    OLogUIControl::OnFirstFrame();
    Owner().GetComponentInChildren<Button>()->Clicked.Connect(this, [this] {
        CallQuietly(_onButtonClick);
        CallQuietly(_onButtonTextClick, Description());
    });
}

void OLogUISlider::initSlider(float min, float max, float val, std::string desc,
                              SliderCallDelegate functionToCall) {
    _min = min;
    _max = max;
    // Limits the start value to the range: 12 in 0 to 10 becomes 10. If the bounds are swapped,
    // `min` wins.
    _value = std::max(min, std::min(val, max));
    _testo = std::move(desc);
    _onSliderChange = std::move(functionToCall);
}

void OLogUISlider::OnFirstFrame() {
    OLogUIControl::OnFirstFrame();
    _slider = Owner().GetComponentInChildren<Slider>();
    _slider->ValueChanged.Connect(this, [this](float value) {
        if (_onSliderChange) _onSliderChange(value);
        ValueText().text = NumberText(value);
    });
    _slider->minValue = _min;
    _slider->maxValue = _max;
    ForceValue(_value);
}

std::optional<float> OLogUISlider::Value() const {
    // Read from the widget, because `_value` does not follow the user's changes.
    return _slider ? std::optional{_slider->Value()} : std::nullopt;
}

void OLogUISlider::ForceValue(float val) {
    _value = val;
    // Before the first frame the value is only stored; OnFirstFrame passes it here again once the
    // slider is known.
    if (!_slider) return;
    _slider->SetValue(val);
    ValueText().text = NumberText(val);
}

void OLogUIStepper::initStepper(int step, int val, std::string desc, StepperCallDelegate functionToCall) {
    initStepper(step, Limits::max(), Limits::min(), val, std::move(desc), std::move(functionToCall));
}

// `max` comes before `min` here, unlike in initSlider, and `val` is taken as it is, without being
// limited.
void OLogUIStepper::initStepper(int step, int max, int min, int val, std::string desc,
                                StepperCallDelegate functionToCall) {
    _step = step;
    _max = max;
    _min = min;
    _value = val;
    _testo = std::move(desc);
    _onStepperChange = std::move(functionToCall);
}

void OLogUIStepper::OnFirstFrame() {
    OLogUIControl::OnFirstFrame();
    Owner().FindDescendant("ButtonPlus")->GetComponent<Button>()->Clicked.Connect(this, [this] { Step(1); });
    Owner().FindDescendant("ButtonMinus")->GetComponent<Button>()->Clicked.Connect(this, [this] {
        Step(-1);
    });
    ValueText().text = Concat(_value);
    _init = true;
}

void OLogUIStepper::Step(int direction) {
    // 64-bit arithmetic keeps the sum from overflowing before it is checked. The bounds themselves
    // are refused: with step 5 and a maximum of 10, 0 goes to 5 and then stays. Only the bound
    // ahead is tested, so a value that starts beyond one can still step back.
    const std::int64_t next = _value + std::int64_t{_step} * direction;
    if (!std::in_range<int>(next) || (direction > 0 ? next >= _max : next <= _min)) return;
    _value = static_cast<int>(next);
    ValueText().text = Concat(_value);
    CallQuietly(_onStepperChange, _value);
}

void OLogUIToggler::InitToggler(std::string desc, bool val, ToggleCallDelegate func) {
    _testo = std::move(desc);
    _initialValue = val;
    OnToggle.Connect(this, [func = std::move(func)](bool isOn) { CallQuietly(func, isOn); });
}

void OLogUIToggler::InitToggler(std::string desc, const Ref<IOLog>& switched) {
    _testo = std::move(desc);
    logger = switched;
    // A logger takes the place of the signal: while one is set, the toggle switches it and
    // OnToggle is not raised.
    OnToggle.Clear();
}

void OLogUIToggler::OnFirstFrame() {
    OLogUIControl::OnFirstFrame();
    Toggle& toggle = *Owner().GetComponentInChildren<Toggle>();
    toggle.ValueChanged.Connect(
        this, [this](bool isOn) { logger ? logger->SetLogEnable(isOn) : OnToggle.Raise(isOn); });
    // The logger is asked now and not at init, so the toggle shows its present state.
    toggle.SetOn(logger ? logger->LogEnable() : _initialValue);
}

void OLogUILabel::InitText(std::function<std::string()> func) {
    labelFunc = std::move(func);
    // Calls the function at once, so it must not be empty and must be ready to answer.
    UpdateText();
}

void OLogUIDropdown::Describe(Fields& fields) {
    fields("description", description);
    fields("dropdown", dropdown);
}

void OLogUIDropdown::Init(std::string desc) {
    description->text = std::move(desc);
    operations.clear();
    dropdown->options.clear();
    // Without this, a second Init would leave the earlier handler connected beside the new one.
    dropdown->ValueChanged.Disconnect(this);
    // Runs a copy, because an operation may call Init or AddOption on this dropdown and so destroy
    // or move the stored function while it runs. An index without an operation makes `at` throw.
    dropdown->ValueChanged.Connect(this, [this](int index) { Operation{operations.at(index)}(); });
}

// Both lists grow together, since the chosen index selects the operation.
void OLogUIDropdown::AddOption(std::string optionName, Operation operation) {
    dropdown->options.push_back(std::move(optionName));
    operations.push_back(std::move(operation));
}

void OLogUIDropdown::AddOptions(const std::vector<std::pair<std::string, Operation>>& optionList) {
    for (const auto& [name, operation] : optionList) AddOption(name, operation);
}

}  // namespace ringlets
