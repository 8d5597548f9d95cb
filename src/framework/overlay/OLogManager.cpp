/*
 * Builds the debug overlay from templates and switches between its pages. Controls can be added at
 * any time: before the first frame they are created without a parent and queued, and OnFirstFrame
 * moves them to the function page once it has found the parts. The add methods return an instance
 * id, which the removal and refresh methods take. Info labels are also kept in a map by that id,
 * while other controls are looked up among the children of the function page.
 */
#include "framework/overlay/OLogManager.h"

#include <utility>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/overlay/OPLogView.h"

namespace ringlets {

namespace {

constexpr std::string_view kPages[] = {"PanelFunction", "PanelConfig", "PanelLog", "PanelInfos"};

template <class Control>
Control& MakeControl(std::string_view templateName, const Ref<SceneObject>& parent) {
    return *Instantiate(LoadTemplate(templateName), parent)->GetComponent<Control>();
}

// The id belongs to the control's scene object, not to the component, because FindControl compares
// it with the children's ids.
int IdOf(const Component& control) {
    return control.Owner().InstanceId();
}

}  // namespace

void OLogManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields.Method("OpenLogView", this, &OLogManager::OpenLogView);
    fields.Method("CloseLogView", this, &OLogManager::CloseLogView);
    fields.Method("ShowPanelFunction", this, &OLogManager::ShowPanelFunction);
    fields.Method("ShowPanelLog", this, &OLogManager::ShowPanelLog);
    fields.Method("ShowPanelConfig", this, &OLogManager::ShowPanelConfig);
    fields.Method("ShowPanelInfos", this, &OLogManager::ShowPanelInfos);
}

void OLogManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    AddInOLogView(this);
    _canvas = Part("ScreenArea").GetComponent<Canvas>();
    _logView = Part("ContentLog").GetComponent<OPLogView>();
    _contentFunction = Part("ContentFunction");
    if (const auto badges = Owner().GetComponentInChildren<OLogBadges>())
        badges->Initialize(_logView->Capture());

    // Screens this tall have a notch and a gesture bar to keep clear of.
    const bool isTall = TheScreen().Height() >= 2 * TheScreen().Width();
    // The padding shows from a height of twice the width: 1080 x 2400 has it, 1080 x 1920 does
    // not.
    Part("PaddingUpper").SetActive(isTall);
    Part("PaddingLower").SetActive(isTall);
    FillSettingsPage();
    // Needs the canvas and the log view found above. It also posts `evOLogClose`, so listeners
    // hear a close at startup that no open came before.
    CloseLogView();
    // The exchange empties the queue. A control that is gone by now leaves a null reference and is
    // skipped.
    for (const auto& control : std::exchange(_listToAddPostponed, {})) {
        if (control) control->SetParent(_contentFunction, Keep::Local);
    }
    // From here on AddControl attaches new controls directly, so this must follow the lookup of
    // `_contentFunction`.
    _init = true;
}

// Creates the control under the function page, or without a parent and queued while that page is
// still unknown.
template <class Control>
Control& OLogManager::AddControl(std::string_view templateName) {
    auto& control = MakeControl<Control>(templateName, _init ? _contentFunction : nullptr);
    if (!_init) _listToAddPostponed.emplace_back(control.Owner());
    return control;
}

int OLogManager::AddUIButton(std::string description, OLogUIButton::ButtonCallDelegate func) {
    auto& button = AddControl<OLogUIButton>("OLogButton");
    button.InitButton(std::move(description), std::move(func));
    return IdOf(button);
}

int OLogManager::AddUIButton(std::string description, OLogUIButton::ButtonTextCallDelegate func) {
    auto& button = AddControl<OLogUIButton>("OLogButton");
    button.InitButton(std::move(description), std::move(func));
    return IdOf(button);
}

int OLogManager::AddUISeparator(std::string description) {
    auto& separator = AddControl<OLogUISeparator>("OLogSeparator");
    separator.InitSeparator(std::move(description));
    return IdOf(separator);
}

int OLogManager::AddUISlider(std::string desc, float min, float max, float val,
                             OLogUISlider::SliderCallDelegate func) {
    auto& slider = AddControl<OLogUISlider>("OLogSlider");
    slider.initSlider(min, max, val, std::move(desc), std::move(func));
    return IdOf(slider);
}

int OLogManager::AddUIStepper(std::string desc, int step, int val, OLogUIStepper::StepperCallDelegate func) {
    auto& stepper = AddControl<OLogUIStepper>("OLogStepper");
    stepper.initStepper(step, val, std::move(desc), std::move(func));
    return IdOf(stepper);
}

int OLogManager::AddUIToggler(std::string desc, bool val, OLogUIToggler::ToggleCallDelegate func) {
    auto& toggler = AddControl<OLogUIToggler>("OLogToggle");
    toggler.InitToggler(std::move(desc), val, std::move(func));
    return IdOf(toggler);
}

// The dropdown starts without options; they are added on the control itself.
int OLogManager::AddUIDropDown(std::string desc) {
    auto& dropdown = AddControl<OLogUIDropdown>("OLogDropdown");
    dropdown.Init(std::move(desc));
    return IdOf(dropdown);
}

int OLogManager::RemoveUIWithID(int id) {
    const Ref<SceneObject> control = FindControl(id);
    Destroy(control);
    return control ? kRemoved : kNotFound;
}

int OLogManager::RemoveAllUI() {
    // Before the first frame there is no page to clear, and queued controls stay queued.
    // Afterwards the answer is `kRemoved` even if the page was empty.
    if (!_contentFunction) return kNotFound;
    for (const auto& control : _contentFunction->Children()) Destroy(control);
    return kRemoved;
}

// Unlike the controls above, a label is never queued: it goes straight under its page. InitText
// calls `func` at once, before the label enters the map.
int OLogManager::AddUIInfo(std::function<std::string()> func) {
    auto& label = MakeControl<OLogUILabel>("OLogLabel", Part("ContentInfos"));
    label.InitText(std::move(func));
    labels[IdOf(label)] = label;
    return IdOf(label);
}

void OLogManager::RefreshUIInfo(int id) {
    // An unknown id is ignored.
    if (labels.contains(id)) labels.at(id)->UpdateText();
}

void OLogManager::RefreshAllUIInfos() {
    for (const auto& [id, label] : labels) label->UpdateText();
}

int OLogManager::RemoveInfo(int id) {
    if (!_init || !labels.contains(id)) return kNotFound;
    // Extracting takes the label out of the map, so that later refreshes cannot reach a destroyed
    // one. The extracted node lives until the end of the statement and keeps the reference usable
    // for Destroy.
    Destroy(labels.extract(id).mapped()->Owner());
    return kRemoved;
}

int OLogManager::RemoveAllInfos() {
    if (!_init) return kNotFound;
    // The map is emptied before the first label is destroyed, and the loop runs over the old
    // contents.
    for (const auto& [id, label] : std::exchange(labels, {})) Destroy(label->Owner());
    return kRemoved;
}

void OLogManager::OpenLogView() {
    Post(EventBase::evOLogOpen);
    _canvas->SetEnabled(true);
    // The view opens on the function page, whichever page was shown last.
    ShowPanelFunction();
}

void OLogManager::CloseLogView() {
    Post(EventBase::evOLogClose);
    _canvas->SetEnabled(false);
    // No page matches an empty name, so this switches them all off, and the log view with them.
    ShowPage({});
}

void OLogManager::FillSettingsPage() {
    // References to loggers that no longer exist must go first, because the loop dereferences each
    // entry.
    std::erase(_listOfLoggers, nullptr);
    for (const Ref<IOLog>& item : _listOfLoggers) {
        const IOLog& logger = *item;
        // `typeid` of the dereferenced logger gives its run-time class, which becomes the toggle's
        // text.
        MakeControl<OLogUIToggler>("OLogToggle", Part("ContentConfig"))
            .InitToggler(ClassName(typeid(logger)), item);
    }
}

// At most one page is on at a time. The canvas that is switched sits on the parent of the named
// panel.
void OLogManager::ShowPage(std::string_view name) {
    for (const std::string_view page : kPages)
        Part(page).Parent()->GetComponent<Canvas>()->SetEnabled(page == name);
    _logView->SetEnabled(name == "PanelLog");
}

Ref<SceneObject> OLogManager::FindControl(int id) const {
    if (!_contentFunction) return nullptr;
    for (const auto& control : _contentFunction->Children()) {
        // An object marked for destruction can still be among the children; skipping it keeps a
        // removed id from being found again.
        if (control->InstanceId() == id && !control->IsBeingDestroyed()) return control;
    }
    return nullptr;
}

}  // namespace ringlets
